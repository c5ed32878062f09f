/*
 * Runs the shared seasonal panels: the rule list, the reward claim and the calculating notice. The
 * rule view gets its row contents from a callback of its owner. The two presenters fill their
 * views inside the callback of Load, and their closing does nothing while the panel isn't shown.
 * The claim also keeps a timer, which needs OnUpdate to be called.
 */
#include "modes/contest/widgets/contest_panels.h"

#include "app/model/currency_caps.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleRuleContentView)
REGISTER_VIEW(ContestBattleRuleView)
REGISTER_VIEW(ContestClaimRewardView)
REGISTER_VIEW(ContestBattleCalculatingResultView)

void ContestBattleRuleView::SetData(const ContestBattleRuleViewData& data) {
  // Calls fill_ for each row, so RegisterOnNeedSetContentData has to come before this. An amount
  // of 3 asks for rows 0, 1 and 2.
  rules_.Show(data.RuleAmount, [this](ContestBattleRuleContentView& row, int index) { fill_(row, index); });
}

void ContestClaimRewardView::SetLocalizationText(const std::string& title, const std::string& claimRewardText) {
  title_->SetText(title);
  claimText_->SetText(claimRewardText);
}

void ContestClaimRewardView::SetRewards(const std::vector<AwardDefine>& awards, const CommonAwardObserver& observer) {
  rewards_.Show(awards, [&](AwardTileView& tile, const AwardDefine& award) { observer.FillTile(tile, award); });
}

void ContestBattleClaimSeasonRewardPresenter::OpenPanel() {
  view_->Load([this] {
    // Drops a countdown left from an earlier opening, so that only one runs.
    eventInvoker_.CancelAllInvoke();
    ContestClaimRewardView& view = view_->View();
    view.RegisterOnCloseButtonClick({this, &ContestBattleClaimSeasonRewardPresenter::ClosePanel});
    view.RegisterOnClaimRewardButtonClick({this, &ContestBattleClaimSeasonRewardPresenter::CheckClaim_});
    view.Show();
    view.SetLocalizationText(texts_->GetTextByKey("CountryReward"), texts_->GetTextByKey("CountryClaimRewardsButton"));
    view.SetRewards(awardDefines_, *awards_);
    // Writes the first remaining time at once, without waiting a second. The view must be shown by
    // now, or the countdown would stop here.
    CountDown_();
  });
}

void ContestBattleClaimSeasonRewardPresenter::ClosePanel() {
  if (!IsPanelShown(*view_)) return;
  // Takes away the step that CountDown_ has booked, so no timer goes on for a hidden panel.
  eventInvoker_.CancelAllInvoke();
  view_->View().Hide();
}

void ContestBattleClaimSeasonRewardPresenter::CountDown_() {
  // A hidden view ends the chain, since no further step is booked.
  if (!view_->View().IsActive()) return;
  const int seconds = clock_->GetRemainSecondWithServerTime(endTime_);
  view_->View().SetRemainTime(timeUnits_->ParseDefaultTime(seconds));
  // The text is set before this test, so the last value is written before the panel closes. An end
  // time already past closes the panel right after it opens.
  if (seconds < 1) return ClosePanel();
  eventInvoker_.Invoke(this, &ContestBattleClaimSeasonRewardPresenter::CountDown_, 1.f);
}

void ContestBattleClaimSeasonRewardPresenter::CheckClaim_() {
  const CurrencyOverLimitResultData over = currencies_->CheckCurrencyWllOverLimit(awardDefines_);
  // Checks the same awards that the panel shows. Only when one would go over its currency's limit
  // does the player have to confirm.
  if (!over.IsOverLimit) return Claim_();
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                   .Content = currencies_->GetCurrencyFullMsg(over.CommonAwardType),
                                   .OnClickConfirm = [this] { Claim_(); }});
}

void ContestBattleClaimSeasonRewardPresenter::Claim_() {
  // The registered action runs last, with the panel hidden and its timer stopped, so whatever it
  // opens is left alone.
  ClosePanel();
  onNeedClaimReward_();
}

void ContestBattleCalculatingResultPresenter::OpenPanel(std::string_view titleKey) {
  // Copies the looked-up title into the callback; titleKey itself doesn't own its text and must
  // not be kept for later.
  view_->Load([this, title = texts_->GetTextByKey(titleKey)] {
    ContestBattleCalculatingResultView& view = view_->View();
    view.SetTitle(title);
    view.SetCalculating(texts_->GetTextByKey("RankedMatchCalculatingResult"));
    view.RegisterOnClosePanelButtonClick({this, &ContestBattleCalculatingResultPresenter::ClosePanel});
    view.Show();
  });
}

void ContestBattleCalculatingResultPresenter::ClosePanel() {
  // Nothing to stop or clear here, as this panel has no timer and no rows.
  if (IsPanelShown(*view_)) view_->View().Hide();
}

}  // namespace zandrel
