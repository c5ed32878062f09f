/*
 * Forms the round's title and shows it, either for the length of its animation with a callback at
 * the end, or until it is closed. The title animation and the counter both take their text from
 * RoundTitles::Current, so they agree.
 */
#include "battle/deploy/opening/round_titles.h"

#include "battle/model/state/rounds.h"
#include "framework/localization/localization.h"

namespace zandrel {

REGISTER_VIEW(NewRoundWaitingView)
REGISTER_VIEW(NewRoundCountView)
REGISTER_VIEW(DeployRoundCountView)

std::string RoundTitles::Of(int round) const { return texts_->GetTextByKey("NewRoundTitle_1", round); }

std::string RoundTitles::Current() const {
  return rounds_->IsLastRound() ? texts_->GetTextByKey("BattleFinalRound") : Of(counts_->GetRoundCounts());
}

void NewRoundCountPresenter::PlayNewRoundAnim(Callback<> onEnd) {
  const bool isFinalRound = rounds_->IsLastRound();
  onAnimEnd_ = std::move(onEnd);
  view_->SetRoundCounts(titles_->Current());
  view_->Show();
  view_->PlayAnim(isFinalRound);
  // isFinalRound is read once, so the timer gets the length of the clip that was started.
  eventInvoker_.Invoke(this, &NewRoundCountPresenter::OnAnimEnd_, view_->GetAnimLength(isFinalRound));
}

void NewRoundCountPresenter::PlayNewRoundAnim(int roundNumber) {
  view_->SetRoundCounts(titles_->Of(roundNumber));
  view_->Show();
}

void NewRoundCountPresenter::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  Close();
}

void NewRoundCountPresenter::OnAnimEnd_() {
  // Hidden before the callback, which may go on to other displays.
  Close();
  onAnimEnd_();
}

void DeployRoundCountPresenter::ShowCounter() {
  view_->SetDisplayText(titles_->Current());
  view_->Show();
}

}  // namespace zandrel
