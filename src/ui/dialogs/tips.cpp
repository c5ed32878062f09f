/*
 * Shows and hides two small message boxes with their sounds. The error box is driven by a
 * presenter, while the item box handles its own confirm button.
 */
#include "ui/dialogs/tips.h"

#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

REGISTER_VIEW(ErrorTipView)
REGISTER_VIEW(ItemExplanationTipView)

void ErrorTipViewPresenter::Show(std::string_view errorKey) {
  view_->RegisterOnClickExitTipEvent({this, &ErrorTipViewPresenter::OnClickRecordButton_});
  view_->SetContentByKey(errorKey);
  view_->Show();
  PlayButtonSound(SoundClip::ScaleUI);
}

void ErrorTipViewPresenter::OnClickRecordButton_() {
  PlayButtonSound(SoundClip::No);
  view_->Hide();
  // Called after hiding, so an action that shows this tip again isn't undone by the Hide above.
  onCloseTipEvent_();
}

void ItemExplanationTipView::SetUpHook_() {
  confirmBtn_->SetSound(SoundClip::Yes);
  confirmBtn_->RegisterOnClick([this] { Hide(); });
  // Starts hidden, through the base Hide, so no sound is played.
  Hide();
}

void ItemExplanationTipView::SetItemSprite(const Sprite& sprite) { itemImg_->SetSprite(sprite); }

void ItemExplanationTipView::ClearContents() {
  SetTitle("");
  SetDescription("");
}

void ItemExplanationTipView::Show() {
  UIViewBase::Show();
  PlayButtonSound(SoundClip::ScaleUI);
}

}  // namespace zandrel
