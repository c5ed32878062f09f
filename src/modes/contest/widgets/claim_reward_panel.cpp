/*
 * Shows a season's waiting reward with a countdown that is renewed each second and closes the
 * panel when time is up. A click on claim first checks for currency over its limit, asks if
 * needed, then closes the panel and calls the registered action. The awards and the end time are
 * read when the view has loaded, so they must be set before opening.
 */
#include "modes/contest/widgets/claim_reward_panel.h"

#include "app/model/currency_caps.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "modes/contest/widgets/panel_shown.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(ContestClaimRewardView)

void ContestClaimRewardView::SetLocalizationText(const std::string& title, const std::string& claimRewardText) {
  title_->SetText(title);
  claimText_->SetText(claimRewardText);
}

void ContestClaimRewardView::SetRewards(const std::vector<AwardDefine>& awards, const CommonAwardObserver& observer) {
  rewards_.Show(awards, [&](AwardTileView& tile, const AwardDefine& award) { observer.FillTile(tile, award); });
}

void ContestBattleClaimSeasonRewardPresenter::OpenPanel() {
  view_->Load([this] {
    // Opening again while a countdown is waiting would otherwise leave two of them running.
    eventInvoker_.CancelAllInvoke();
    ContestClaimRewardView& view = view_->View();
    view.RegisterOnCloseButtonClick({this, &ContestBattleClaimSeasonRewardPresenter::ClosePanel});
    view.RegisterOnClaimRewardButtonClick({this, &ContestBattleClaimSeasonRewardPresenter::CheckClaim_});
    view.Show();
    view.SetLocalizationText(texts_->GetTextByKey("CountryReward"), texts_->GetTextByKey("CountryClaimRewardsButton"));
    view.SetRewards(awardDefines_, *awards_);
    // Must follow Show, as CountDown_ stops at once on a hidden view.
    CountDown_();
  });
}

void ContestBattleClaimSeasonRewardPresenter::ClosePanel() {
  if (!IsPanelShown(*view_)) return;
  eventInvoker_.CancelAllInvoke();
  view_->View().Hide();
}

void ContestBattleClaimSeasonRewardPresenter::CountDown_() {
  if (!view_->View().IsActive()) return;
  // Asks the clock anew at each step instead of counting down a number, so late steps don't add up
  // to an error.
  const int seconds = clock_->GetRemainSecondWithServerTime(endTime_);
  view_->View().SetRemainTime(timeUnits_->ParseDefaultTime(seconds));
  if (seconds < 1) return ClosePanel();
  // Each call books only the next one. With 1 second left it books another, and at 0 the text is
  // written and the panel closes.
  eventInvoker_.Invoke(this, &ContestBattleClaimSeasonRewardPresenter::CountDown_, 1.f);
}

void ContestBattleClaimSeasonRewardPresenter::CheckClaim_() {
  const CurrencyOverLimitResultData over = currencies_->CheckCurrencyWllOverLimit(awardDefines_);
  // Without an overflow the claim goes ahead with no question. Otherwise it waits for the confirm,
  // and the panel stays open behind the dialog.
  if (!over.IsOverLimit) return Claim_();
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                   .Content = currencies_->GetCurrencyFullMsg(over.CommonAwardType),
                                   .OnClickConfirm = [this] { Claim_(); }});
}

void ContestBattleClaimSeasonRewardPresenter::Claim_() {
  // Closes first, which also stops the countdown, so that the action may open a panel again
  // without it being closed here.
  ClosePanel();
  onNeedClaimReward_();
}

}  // namespace zandrel
