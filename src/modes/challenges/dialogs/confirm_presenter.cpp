/*
 * Opens the confirmation with content the builder makes from the challenge's id, and on closing
 * removes the award slots that opening built.
 */
#include "modes/challenges/dialogs/confirm_presenter.h"

#include "rewards/common_award_observer.h"

namespace zandrel {

void ConfirmChallengePresenter::OpenPanel(int challengeID) {
  ConfirmChallengeView& view = view_->View();
  view.SetContent(builder_->GetChallengeRewardContent(challengeID), *builder_, *awards_);
  view.Show();
}

void ConfirmChallengePresenter::ClosePanel() {
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().DestoryAllInstantObj();
}

}  // namespace zandrel
