/*
 * Passes text and colour calls on to the Text of the view's own object, which set-up adopts into
 * text_ and GetLabel hands out.
 */
#include "ui/widgets/text_view.h"

#include "engine/base/log.h"
#include "engine/widgets/text.h"

namespace zandrel {

REGISTER_VIEW(UITextView)

void UITextView::SetUpHook_() { text_ = detail::Adopt<Text>(GetObject()); }

Text& UITextView::GetLabel() {
  // A call made before set-up logs the object's path and adopts the label on the spot.
  if (!text_) {
    LogError(GetObject().Path() + ": UITextView Not SetUp");
    SetUpHook_();
  }
  return *text_;
}

void UITextView::SetText(std::string_view text) { GetLabel().SetText(text); }

void UITextView::SetLiteralText(std::string_view text) { GetLabel().SetLiteralText(text); }

void UITextView::SetTextByKey(std::string_view key) { GetLabel().SetKey(key); }

const std::string& UITextView::GetText() { return GetLabel().GetText(); }

void UITextView::SetColor(Color color) { GetLabel().SetColor(color); }

Vec2 UITextView::GetPreferredSize() { return GetLabel().PreferredSize(); }

Vec2 UITextView::GetSize() const {
  // Layout runs first, so the size isn't one left from before a change.
  GetRect().UpdateLayout();
  return GetRect().Size();
}

}  // namespace zandrel
