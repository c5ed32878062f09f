/*
 * Hides the lock once challenges are unlocked; otherwise shows it with the unlocking level put
 * into its text.
 */
#include "modes/challenges/dialogs/locked_presenter.h"

#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {

void ChallengeLockedPresenter::CheckChallengeUnLocked() {
  if (builder_->ChallengeIsUnLock()) return view_->Hide();
  view_->SetDescription(texts_->GetTextByKey("ChallengeUnlock", builder_->ChallengeUnLockLevel()));
  view_->Show();
}

}  // namespace zandrel
