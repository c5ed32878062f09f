/*
 * Shows whether the deck can be played, passes a tap on the felt to its listeners in order of
 * registration, and draws the time as a number and a ring.
 */
#include "battle/deploy/widgets/control_views.h"

#include "framework/audio/clips.h"

namespace zandrel {

REGISTER_VIEW(DeployFinishButtonView)
REGISTER_VIEW(DeployCancelSelectedButtonView)
REGISTER_VIEW(DeployTimeView)
REGISTER_VIEW(DeployCountDownView)

void DeployFinishButtonView::SetButtonStatus(bool isDeckLegal) {
  battleButton_->SetVisible(isDeckLegal);
  notLegalButton_->SetVisible(!isDeckLegal);
}

void DeployFinishButtonView::SetNotLegalReason(std::string_view textKey) {
  reason_->SetVisible(!textKey.empty());
  // With an empty key the old text stays, hidden.
  if (!textKey.empty()) reason_->SetTextByKey(textKey);
}

void DeployFinishButtonView::CloseAllButton() {
  battleButton_->Hide();
  notLegalButton_->Hide();
}

void DeployCancelSelectedButtonView::SetUpHook_() {
  button_->SetSound(SoundClip::None);
  button_->RegisterOnClick([this] {
    for (const Callback<>& action : onClick_) action();
  });
  Hide();
}

void DeployTimeView::SetTime(int seconds, int totalSeconds) {
  time_->SetText(std::to_string(seconds));
  // Cast before dividing, since whole numbers would give 0: 15 of 60 seconds fills 0.25 of the
  // ring.
  ring_->SetFillAmount(static_cast<float>(seconds) / static_cast<float>(totalSeconds));
}

}  // namespace zandrel
