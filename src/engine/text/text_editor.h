// The text of an input field with its caret and selection, and the edits that keys make. Positions count characters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zandrel {

class TextEditor {
 public:
  enum class Direction { Backward, Forward };

  const std::u32string& Characters() const { return characters_; }
  size_t Caret() const { return caret_; }
  size_t SelectionBegin() const { return std::min(caret_, anchor_); }
  size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  std::u32string_view Selection() const;

  // A caret at the end stays at the end.
  void Assign(std::u32string characters);

  // Replaces the selection with as much of `typed` as keeps the text within `limit` characters.
  void Insert(std::u32string_view typed, size_t limit);

  // Erases the selection if there is one. Backwards it takes one character, so that a Thai tone mark can be retyped.
  void Erase(Direction direction);

  void MoveTo(size_t position, bool selecting);
  void Step(Direction direction, bool selecting);
  void SelectAll();

 private:
  size_t NextLetter_(Direction direction) const;

  std::u32string characters_;
  size_t caret_ = 0;
  size_t anchor_ = 0;  // The other end of the selection.
};

}  // namespace zandrel
