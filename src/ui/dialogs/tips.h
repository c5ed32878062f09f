// Two small boxes that their owner builds and places itself: an error (template dialogs/error_tip) and the
// explanation of an item (dialogs/item_tip).
#pragma once

#include <string_view>

#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Only displays: it hides itself at set-up, and what its button does is left to whoever registers
// the action.
class ErrorTipView : public UIViewBase {
 public:
  void RegisterOnClickExitTipEvent(Callback<> action) { reportButton_->RegisterOnClick(std::move(action)); }
  void SetContent(std::string_view text) { content_->SetText(text); }
  void SetContentByKey(std::string_view key) { content_->SetTextByKey(key); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> reportButton_{this, "confirm"};
  Child<UITextView> content_{this, "content"};
};

// Drives a view that was built elsewhere. Each Show registers the button's handler again, so that
// button belongs to this presenter while it is in use.
class ErrorTipViewPresenter {
 public:
  explicit ErrorTipViewPresenter(ErrorTipView& view) : view_(view) {}

  void Show(std::string_view errorKey);
  // Changes the text without showing the tip or playing a sound; the next Show replaces it with
  // the text of its key.
  void SetContent(std::string_view text) { view_->SetContent(text); }
  // Holds one action, run after the button has hidden the tip. A later registration replaces it.
  void RegisterOnClickRecordButtonEvent(Callback<> action) { onCloseTipEvent_ = std::move(action); }

 private:
  void OnClickRecordButton_();

  Handle<ErrorTipView> view_;
  Callback<> onCloseTipEvent_;
};

class ItemExplanationTipView : public UIViewBase {
 public:
  void SetTitle(std::string_view text) { titleTxt_->SetText(text); }
  void SetDescription(std::string_view text) { descriptionTxt_->SetText(text); }
  void SetItemSprite(const Sprite& sprite);
  // Empties both texts but leaves the item's picture as it was.
  void ClearContents();
  void Show() override;

 private:
  void SetUpHook_() override;

  Child<UITextView> titleTxt_{this, "title"};
  Child<UITextView> descriptionTxt_{this, "content"};
  Child<Image> itemImg_{this, "item"};
  Child<UIButtonView> confirmBtn_{this, "confirm"};
};

}  // namespace zandrel
