// A box to type in, with a caret, a selection, the clipboard and input methods. It makes its own labels, the
// descendants "text" and "placeholder"; its frame is whatever else its object draws.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/input_handler.h"
#include "engine/scene/layout.h"
#include "engine/text/text_editor.h"

namespace zandrel {

class Text;

class TextField : public InputHandler {
 public:
  using Filter = std::function<std::string(const std::string&)>;

  // After every change, by the player or by SetText.
  Callback<const std::string&> OnChanged;
  // When the field loses the focus; and after that, if it was by Enter in a single line.
  Callback<const std::string&> OnEndEdit;
  Callback<const std::string&> OnSubmit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  // For their fonts and colours, and the placeholder's text.
  Text& Label() const;
  Text& Placeholder() const;
  void SetPadding(const Padding& padding);
  void SetMultiline(bool multiline);
  // What is typed or pasted beyond the limit is dropped.
  void SetCharacterLimit(int limit);
  // The first rewrites the text after every change, the second when editing ends; the callbacks see the result.
  void SetFilters(Filter whileTyping, Filter atEndOfEdit);

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  void Focus();
  void EndEdit();

 private:
  class Cursor;

  static constexpr size_t kDefaultCharacterLimit = 2000;

  void OnAttach_() override;
  void OnWake_() override;
  void OnUpdate_(float deltaTime) override;
  void OnPointerDown_(const PointerEvent& event) override;
  bool TakesDrag_(const PointerEvent& event) const override;
  void OnDrag_(const PointerEvent& event) override;
  void OnKey_(const KeyEvent& event) override;
  void OnText_(const TextEvent& event) override;
  void OnComposition_(const CompositionEvent& event) override;
  void OnFocusLost_() override;

  void OnShortcut_(Key key);
  void OnEnter_();
  void Type_(std::string_view typed);
  void MoveByLine_(float lines, bool selecting);
  size_t CharacterAt_(Vec2 world) const;
  // Takes the editor's text as the field's.
  void Commit_();
  void Show_();
  void FollowCaret_();

  TextEditor editor_;
  std::string text_;
  std::u32string composition_;
  size_t compositionCaret_ = 0;
  Filter whileTyping_;
  Filter atEndOfEdit_;
  size_t characterLimit_ = kDefaultCharacterLimit;
  bool multiline_ = false;
  bool enterAfterComposition_ = false;
  bool interactable_ = true;
  bool focused_ = false;
  float blinkTime_ = 0;
  Handle<Object> viewport_;
  Handle<Text> label_;
  Handle<Text> placeholder_;
  Handle<Cursor> cursor_;
};

}  // namespace zandrel
