/*
 * Fills one lazily created dialog for a given challenge on opening and empties it again on
 * closing.
 */
#include "modes/challenges/dialogs/info_presenter.h"

namespace zandrel {

void ChallengeInfoDialogPresenter::OpenPanel(int challengeID) {
  ChallengeInfoDialogView& view = view_->View();
  view.RegisterOnCloseButtonClick({this, &ChallengeInfoDialogPresenter::ClosePanel});
  view.Reset();
  view.SetInfo(builder_->GetChallengeContentInfo(challengeID), *builder_);
  view.Show();
}

void ChallengeInfoDialogPresenter::ClosePanel() {
  // Before the first opening there is nothing to hide.
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().Reset();
}

}  // namespace zandrel
