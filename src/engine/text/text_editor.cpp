/*
 * Edits text through a caret and an anchor, which are equal when nothing is selected. Erase ends
 * in Insert, and Insert in MoveTo, which keeps the caret within the text.
 */
#include "engine/text/text_editor.h"

#include "engine/text/unicode.h"

namespace zandrel {

std::u32string_view TextEditor::Selection() const {
  return std::u32string_view(characters_).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::Assign(std::u32string characters) {
  const bool wasAtEnd = caret_ == characters_.size();
  characters_ = std::move(characters);
  MoveTo(wasAtEnd ? characters_.size() : caret_, false);
}

void TextEditor::Insert(std::u32string_view typed, size_t limit) {
  // What is selected makes room first: with 9 characters, 2 of them selected, and a limit of 10, 7
  // are kept and 3 may come in.
  const size_t kept = characters_.size() - Selection().size();
  typed = typed.substr(0, limit - std::min(limit, kept));
  characters_.replace(SelectionBegin(), Selection().size(), typed);
  // Caret and anchor still hold their old places, so SelectionBegin() is where the typed text
  // starts.
  MoveTo(SelectionBegin() + typed.size(), false);
}

void TextEditor::Erase(Direction direction) {
  if (caret_ == anchor_) {
    // Selects what is to go, for Insert to replace with nothing.
    anchor_ = direction == Direction::Forward ? NextLetter_(direction) : caret_ - std::min<size_t>(caret_, 1);
  }
  Insert({}, 0);
}

void TextEditor::MoveTo(size_t position, bool selecting) {
  caret_ = std::min(position, characters_.size());
  if (!selecting) anchor_ = caret_;
}

void TextEditor::Step(Direction direction, bool selecting) {
  if (selecting || caret_ == anchor_) {
    MoveTo(NextLetter_(direction), selecting);
  } else {
    // With a selection, a plain step only goes to its edge.
    MoveTo(direction == Direction::Forward ? SelectionEnd() : SelectionBegin(), false);
  }
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = characters_.size();
}

// Steps over whole graphemes: from before an "e" with a combining accent, forward moves by 2.
size_t TextEditor::NextLetter_(Direction direction) const {
  const std::vector<bool> letterStarts = FindGraphemeBreaks(characters_);
  const size_t limit = direction == Direction::Forward ? characters_.size() : 0;
  size_t position = caret_;
  while (position != limit) {
    position = direction == Direction::Forward ? position + 1 : position - 1;
    if (letterStarts[position]) break;
  }
  return position;
}

}  // namespace zandrel
