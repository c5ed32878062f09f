/*
 * Turns pointer, key, text and composition events into edits of a TextEditor and shows the outcome
 * in a label that slides inside a clipping viewport. Edits of the text end in Commit_, which
 * filters the editor's characters, stores them in text_ and goes on to Show_. A composition stays
 * out of the editor until it is final and is only spliced into what the label shows. FollowCaret_
 * reads the label's layout to place the caret, the marks and the scroll, so the label must hold
 * the new text before it runs.
 */
#include "engine/widgets/text_field.h"

#include <cmath>

#include "engine/app/device.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "engine/widgets/text.h"

namespace zandrel {
namespace {

// Also the thickness of the line under a composition.
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
constexpr float kSelectionAlpha = 0.3f;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr Padding kDefaultPadding{.Left = 18, .Top = 8, .Right = 18, .Bottom = 8};

Text& AddLabel(Object& viewport, std::string name) {
  Object& object = viewport.CreateChild(std::move(name));
  object.Rect().Stretch();
  return object.Add<Text>();
}

struct Extent {
  float Min;
  float Max;
};

// The shift along one axis, as near to `shift` as may be, that shows the caret and wastes no room beyond the text.
float ScrollToShow(float shift, Extent caret, Extent text, Extent window) {
  // With a window of 0 to 100, a text of 0 to 150 and a caret at 120 to 122, a shift of 0 passes
  // the clamp to [-50, 0] and then becomes -22. The zeros keep the bounds in order, and hold a
  // text that fits at 0.
  shift = std::clamp(shift, std::min(0.f, window.Max - text.Max), std::max(0.f, window.Min - text.Min));
  return std::max(std::min(shift, window.Max - caret.Max), window.Min - caret.Min);
}

}  // namespace

// Draws the caret, and marks the selection or what an input method is composing.
class TextField::Cursor : public Graphic {
 public:
  struct State {
    Rect Caret;
    bool CaretIsLit = false;
    // A half-open range of characters in the shown text; nothing is marked while both ends are
    // equal.
    size_t MarkBegin = 0;
    size_t MarkEnd = 0;
    bool Underlined = false;

    bool operator==(const State&) const = default;
  };

  explicit Cursor(const Text& label) : label_(label) {}

  void Show(const State& state) {
    // FollowCaret_ calls this every frame, so the mesh is rebuilt only when something differs.
    if (std::exchange(state_, state) != state) InvalidateMesh_();
  }

 private:
  void BuildMesh_(Mesh& mesh, const MeshContext&) override {
    const AtlasRegion& white = Atlas::Shared().White();
    const TextLayout& layout = label_.GetLayout();
    const Vec2 corner = label_.LayoutCorner();
    for (const TextLayout::Line& line : layout.Lines) {
      const size_t begin = std::max(state_.MarkBegin, line.FirstCharacter);
      const size_t end = std::min(state_.MarkEnd, line.EndCharacter);
      if (begin >= end) continue;
      // The layout counts Top downwards from the corner, while y points up here, hence the minus
      // signs.
      const Vec2 min = corner + Vec2{layout.CaretX(line, begin), -line.Top - line.Height};
      const Vec2 max{corner.x + layout.CaretX(line, end), min.y + (state_.Underlined ? kCaretWidth : line.Height)};
      mesh.AddRect({min, max}, white, label_.GetColor().WithAlpha(state_.Underlined ? 1 : kSelectionAlpha));
    }
    if (state_.CaretIsLit) mesh.AddRect(state_.Caret, white, label_.GetColor());
  }

  const Text& label_;  // On the same object.
  State state_;
};

void TextField::OnAttach_() {
  viewport_ = GetObject().CreateChild("viewport");
  viewport_->SetClipsChildren(true);
  viewport_->Rect().Stretch();
  placeholder_ = AddLabel(*viewport_, "placeholder");
  placeholder_->SetColor(Color{}.WithAlpha(kPlaceholderAlpha));
  label_ = AddLabel(*viewport_, "text");
  // What doesn't fit is scrolled, so the text must not shrink for its height.
  label_->SetVerticalOverflow(true);
  label_->SetAlignment({});
  // Sharing the label's object, the caret and marks scroll along with the text.
  cursor_ = label_->GetObject().Add<Cursor>(*label_);
  SetPadding(kDefaultPadding);
  // Needs both labels, and sets the y of their alignment; the x of 0, the left edge, is kept.
  SetMultiline(false);
}

// The children that a template gives it are its frame.
void TextField::OnWake_() { viewport_->MoveToFront(); }

Text& TextField::Label() const { return *label_; }

Text& TextField::Placeholder() const { return *placeholder_; }

void TextField::SetPadding(const Padding& padding) {
  viewport_->Rect().SetOffsets({padding.Left, padding.Bottom}, {-padding.Right, -padding.Top});
}

void TextField::SetMultiline(bool multiline) {
  multiline_ = multiline;
  label_->SetHorizontalOverflow(!multiline);
  label_->SetAlignment({label_->Alignment().x, multiline ? 1 : 0.5f});
  placeholder_->SetAlignment(label_->Alignment());
}

// Zero or less brings back the default, not an unlimited field. The limit goes along with
// insertions; SetText passes none.
void TextField::SetCharacterLimit(int limit) { characterLimit_ = limit > 0 ? limit : kDefaultCharacterLimit; }

void TextField::SetFilters(Filter whileTyping, Filter atEndOfEdit) {
  whileTyping_ = std::move(whileTyping);
  atEndOfEdit_ = std::move(atEndOfEdit);
}

void TextField::SetText(std::string_view text) {
  editor_.Assign(ToUtf32(text));
  Commit_();
}

void TextField::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) EndEdit();
}

void TextField::Focus() {
  if (focused_ || !interactable_ || !IsRunning()) return;
  Input::Current().SetFocus(this);
  focused_ = true;
  // Only a focused field has a caret to blink and follow; OnFocusLost_ turns this off again.
  SetUpdating_(true);
  Show_();
}

void TextField::EndEdit() {
  if (focused_) Input::Current().SetFocus(nullptr);
}

void TextField::OnFocusLost_() {
  // Cleared first, so that the Commit_ below hides the caret and scrolls back to the start.
  focused_ = false;
  enterAfterComposition_ = false;
  SetUpdating_(false);
  // An unfinished composition is kept as if typed. It has to leave composition_, or Show_ would
  // splice it in a second time.
  if (!composition_.empty()) editor_.Insert(std::exchange(composition_, {}), characterLimit_);
  Commit_();
  // The result passes through the typing filter too, and OnChanged may come once more before
  // OnEndEdit.
  if (atEndOfEdit_) SetText(atEndOfEdit_(text_));
  // Handed a copy, a handler may call SetText without its argument changing under it.
  OnEndEdit(std::string(text_));
}

void TextField::OnUpdate_(float) {
  // Unscaled time keeps the caret blinking while the game is slowed or paused.
  blinkTime_ = std::fmod(blinkTime_ + World::Current().UnscaledDeltaTime(), kBlinkPeriod);
  FollowCaret_();
}

size_t TextField::CharacterAt_(Vec2 world) const {
  // The label itself moves when scrolled, so its local coordinates already allow for the scroll.
  const Vec2 point = label_->GetObject().Rect().ToLocal(world) - label_->LayoutCorner();
  return label_->GetLayout().CharacterAt({point.x, -point.y});
}

void TextField::OnPointerDown_(const PointerEvent& event) {
  // During a composition the label shows characters that the editor lacks, so an index from the
  // layout would not fit the editor.
  if (composition_.empty()) editor_.MoveTo(CharacterAt_(event.Position), false);
  blinkTime_ = 0;
  Focus();
}

// Vertical drags over a single line belong to the list around it.
bool TextField::TakesDrag_(const PointerEvent& event) const {
  const Vec2 moved = event.Position - event.PressPosition;
  // On a single line a move of (12, -5) selects, while one of (5, -12) is left alone.
  return focused_ && composition_.empty() && (multiline_ || std::abs(moved.x) > std::abs(moved.y));
}

void TextField::OnDrag_(const PointerEvent& event) { editor_.MoveTo(CharacterAt_(event.Position), true); }

void TextField::OnKey_(const KeyEvent& event) {
  using enum TextEditor::Direction;
  if (!event.Down) return;
  // While an input method composes, the keys are its own; but an Enter that it let through, as one that commits the
  // composition may come before the committed text, ends the line once that text is in.
  if (!composition_.empty()) {
    if (event.Key == Key::Enter) enterAfterComposition_ = true;
    return;
  }
  // No composition is under way here, so the editor's caret is also an index into the shown text.
  const TextLayout::Line& line = label_->GetLayout().LineOf(editor_.Caret());
  // clang-format off
  switch (event.Key) {
    // Enter, Escape and Tab return, as ending the edit or typing the line feed commits by itself.
    // Escape keeps what was typed.
    case Key::Enter: return OnEnter_();
    case Key::Escape: case Key::Tab: return EndEdit();
    case Key::Backspace: editor_.Erase(Backward); break;
    case Key::Delete: editor_.Erase(Forward); break;
    case Key::Left: editor_.Step(Backward, event.Shift); break;
    case Key::Right: editor_.Step(Forward, event.Shift); break;
    case Key::Up: MoveByLine_(-1, event.Shift); break;
    case Key::Down: MoveByLine_(1, event.Shift); break;
    case Key::Home: editor_.MoveTo(line.FirstCharacter, event.Shift); break;
    case Key::End: editor_.MoveTo(line.EndCharacter, event.Shift); break;
    default: if (event.Control) OnShortcut_(event.Key);
  }
  // clang-format on
  Commit_();
}

void TextField::OnShortcut_(Key key) {
  if (key == Key::A) editor_.SelectAll();
  if (key == Key::V) Type_(IDevice::Current().ClipboardText());
  // With nothing selected, the clipboard keeps its content and X doesn't erase the character after
  // the caret.
  if ((key == Key::C || key == Key::X) && !editor_.Selection().empty()) {
    IDevice::Current().SetClipboardText(ToUtf8(editor_.Selection()));
    if (key == Key::X) editor_.Erase(TextEditor::Direction::Forward);
  }
}

void TextField::OnEnter_() {
  if (multiline_) return OnText_({"\n"});
  EndEdit();
  // By now the filter for the end of the edit has run, so this is the final text.
  OnSubmit(std::string(text_));
}

void TextField::MoveByLine_(float lines, bool selecting) {
  const TextLayout& layout = label_->GetLayout();
  const TextLayout::Line& line = layout.LineOf(editor_.Caret());
  // Aims at the middle of the neighbouring line: from Top 20 with Height 20 and spacing 1, down
  // gives 50 and up gives 10.
  const float y = line.Top + line.Height * (0.5f + lines * label_->LineSpacing());
  editor_.MoveTo(layout.CharacterAt({layout.CaretX(line, editor_.Caret()), y}), selecting);
}

void TextField::OnText_(const TextEvent& event) {
  composition_.clear();
  Type_(event.Text);
  Commit_();
  // The flag is cleared before the call because OnEnter_ comes back here with a line feed in a
  // multiline field.
  if (std::exchange(enterAfterComposition_, false)) OnEnter_();
}

void TextField::OnComposition_(const CompositionEvent& event) {
  composition_ = ToUtf32(event.Text);
  // The event's caret may be negative or past the end; as an index into composition_ it must be
  // neither.
  compositionCaret_ = std::min<size_t>(std::max(event.Caret, 0), composition_.size());
  if (!composition_.empty()) Type_({});  // What is composed replaces the selection.
  Commit_();
}

void TextField::Type_(std::string_view typed) {
  std::u32string characters = ToUtf32(typed);
  // Must precede the erasure, which would drop tabs as control characters. "a\tb\r\nc" becomes "a
  // b c" on a single line, and keeps its line feed in a multiline field.
  std::ranges::replace_if(
      characters, [this](char32_t character) { return character == U'\t' || (character == U'\n' && !multiline_); },
      U' ');
  std::erase_if(characters, [](char32_t character) {
    return character != U'\n' && CategoryOf(character) == UnicodeCategory::Control;
  });
  editor_.Insert(characters, characterLimit_);
}

void TextField::Commit_() {
  std::string text = ToUtf8(editor_.Characters());
  if (whileTyping_) {
    std::string filtered = whileTyping_(text);
    // If the filter changes nothing, the editor keeps its caret and selection untouched.
    if (filtered != text) editor_.Assign(ToUtf32(filtered));
    text = std::move(filtered);
  }
  // Compared after filtering: if a filter for digits turns "12x" back into "12", OnChanged stays
  // silent. Mere caret moves come through here as well, for the sake of Show_.
  const bool changed = std::exchange(text_, text) != text;
  Show_();
  if (changed) OnChanged(text);
}

void TextField::Show_() {
  std::u32string shown = editor_.Characters();
  shown.insert(editor_.Caret(), composition_);
  // Literal, so that tags a player types are shown and not obeyed.
  label_->SetLiteralText(ToUtf8(shown));
  placeholder_->GetObject().SetActive(shown.empty());
  blinkTime_ = 0;
  FollowCaret_();
}

void TextField::FollowCaret_() {
  RectTransform& rect = label_->GetObject().Rect();
  if (!focused_) {
    rect.SetAnchoredPosition({});
    cursor_->Show({});
    return;
  }

  const bool composing = !composition_.empty();
  // With "abcd", the caret at 2 and "xy" composed with its own caret at 1, the label shows
  // "abxycd", the caret stands at 3 and the underline runs from 2 to 4.
  const size_t position = editor_.Caret() + (composing ? compositionCaret_ : 0);
  const TextLayout& layout = label_->GetLayout();
  const TextLayout::Line& line = layout.LineOf(position);
  const Vec2 corner = label_->LayoutCorner();
  const Vec2 foot = corner + Vec2{layout.CaretX(line, position), -line.Top - line.Height};
  const Rect caret{foot, foot + Vec2{kCaretWidth, line.Height}};
  cursor_->Show({.Caret = caret,
                 .CaretIsLit = blinkTime_ < kBlinkPeriod / 2,
                 .MarkBegin = editor_.SelectionBegin(),
                 .MarkEnd = editor_.SelectionEnd() + composition_.size(),
                 .Underlined = composing});

  // Unshifted, the label fills the viewport, so its own rectangle serves as the window and a local
  // point appears at itself plus the shift.
  const Rect window = rect.LocalRect();
  const float left = corner.x + line.Left;
  Vec2 shift = rect.AnchoredPosition();
  if (multiline_) {
    shift.y = ScrollToShow(shift.y, {caret.min.y, caret.max.y}, {corner.y - layout.Height, corner.y},
                           {window.min.y, window.max.y});
  } else {
    // The caret's width counts as text, so the room for it after the last character isn't taken as
    // waste.
    shift.x = ScrollToShow(shift.x, {caret.min.x, caret.max.x}, {left, left + layout.Width + kCaretWidth},
                           {window.min.x, window.max.x});
  }
  // The position doubles as the scroll state: the next call starts from it, and the view moves no
  // further than it must.
  rect.SetAnchoredPosition(shift);
}

}  // namespace zandrel
