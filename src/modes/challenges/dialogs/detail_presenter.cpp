/*
 * Runs the detail panel from opening to closing. OpenPanel builds the view's parts from a
 * snapshot, UpdateContent then brings them up to date from the model, and CountDown_ keeps the
 * remaining time moving through the event invoker. All three share define_, which is therefore set
 * before the others run.
 */
#include "modes/challenges/dialogs/detail_presenter.h"

#include "app/model/time_unit_parser.h"
#include "decks/model/hero_bag_parser.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void ChallengeDetailPresenter::OpenPanel(int challengeID) {
  // A countdown still waiting from an earlier opening would otherwise go on beside the new one.
  eventInvoker_.CancelAllInvoke();
  define_ = challenges_->GetCurrentChallengeDefine();
  const DetailContent content = builder_->GetChallengeDetail(challengeID);
  ChallengeDetailView& view = view_->View();
  view.SetContent(content, *builder_);
  view.BuildFailedSlot(content.Define.MaxLose);
  view.BuildReward(content, *awards_);
  // The two refreshing steps below do nothing on an inactive view, so it is shown first.
  view.Show();
  UpdateContent();
  CountDown_();
  canUpdate_ = true;
}

void ChallengeDetailPresenter::UpdateContent() {
  if (!view_->IsViewInstantiated() || !view_->View().IsActive()) return;
  if (define_.ChallengeID == ChallengeLocalModel::kNoChallenge) return;
  // Reads the definition again, since the kept copy doesn't follow changes in the model.
  define_ = challenges_->GetChallengeDefine(define_.ChallengeID);
  ChallengeDetailView& view = view_->View();
  view.RefreshChallengeInfo(define_.ChallengeInfo);
  view.SwitchRewardState(define_.ChallengeInfo);
  view.RefreshCostText(builder_->GetConsumeColor(define_));
  view.RefreshCurrentDeckNumber(bags_->GetCurrentDeckId() + 1);
  view.SwitchOptionState(ChallengeDetailStateOf(define_, seasonPass_->HasTicket()));
}

void ChallengeDetailPresenter::CountDown_() {
  if (!view_->IsViewInstantiated() || !view_->View().IsActive()) return;
  view_->View().RefreshRemainTime(timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(define_.EndDate)));
  // Each step asks for the next one, so a single early return ends the countdown.
  eventInvoker_.Invoke(this, &ChallengeDetailPresenter::CountDown_, 1.f);
}

void ChallengeDetailPresenter::ClosePanel() {
  canUpdate_ = false;
  eventInvoker_.CancelAllInvoke();
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().DestoryAllInstantObj();
}

}  // namespace zandrel
