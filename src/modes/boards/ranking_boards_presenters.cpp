/*
 * Fills the panel of reward bands for one board type and, if asked, checks each second whether the
 * definitions' season is over. CheckExpiry_ books itself again until then, or until Close_ cancels
 * it.
 */
#include "modes/boards/ranking_boards_presenters.h"

#include "app/model/game_clock.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void RankingRewardListPresenter::OpenPanel(BoardType type, bool checksExpiry) {
  // Without this, reopening the panel would leave the earlier check running beside the new one.
  eventInvoker_.CancelAllInvoke();
  view_->RegisterOnCloseButtonClick({this, &RankingRewardListPresenter::Close_});
  view_->Show();
  view_->SetContent(
      {.Description = defines_->GetDescription(type),
       .RewardViewInfos = parser_->BuildRankingRewardListContentViewInfos(defines_->GetRankingAwardDefines(type))},
      *awards_);
  if (checksExpiry) eventInvoker_.Invoke(this, &RankingRewardListPresenter::CheckExpiry_, kCheckTime);
}

void RankingRewardListPresenter::CheckExpiry_() {
  if (clock_->GetRemainSecondWithServerTime(defines_->GetEndTime()) < 1) return onDataIsExpired_();
  eventInvoker_.Invoke(this, &RankingRewardListPresenter::CheckExpiry_, kCheckTime);
}

void RankingRewardListPresenter::Close_() {
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  view_->Reset();
}

}  // namespace zandrel
