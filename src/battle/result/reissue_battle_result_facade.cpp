/*
 * Claims the award of a battle whose result may not have been shown yet, opens the result panel if
 * needed, and runs the reward steps once it is closed. A freshly claimed result comes before a
 * stored one, and onEnd receives false only if there is neither.
 */
#include "battle/result/reissue_battle_result_facade.h"

#include "app/model/analytics.h"
#include "battle/result/reissue_battle_result_views.h"

namespace zandrel {

REGISTER_VIEW(ReissueBattleResultView)

void ReissueBattleResultFacade::StartReissueBattleResultFlow(Callback<bool> onEnd) {
  onEnd_ = std::move(onEnd);
  // Cleared before the claim so that OnClaimed_ can't take an older award for a new one.
  award_->Clear();
  claim_->RegisterOnEndOfExecuted({this, &ReissueBattleResultFacade::OnClaimed_});
  claim_->Execute();
}

void ReissueBattleResultFacade::OnClaimed_() {
  const ClaimBattleAwardData& claimed = award_->GetClaimBattleAwardData();
  if (claimed.GameMode != GameMode::Tutorial && claimed.ResultType != BattleResultType::NoResult) {
    const GameResultDisplayData result = builder_->GetDisplayData(claimed, false);
    FirebaseManager::GetInstance().LogAnalyticsEvent("Battle_result", "result", static_cast<int>(result.SelfResult));
    result.SelfResult == BattleResultType::Lose ? onEnd_.RunOnce(true) : OpenPanel_(result);
  } else if (stored_->CheckHasNotDisplayedYetData()) {
    // Copied before the stored data is removed. Only a stored win opens the panel, while a fresh
    // result opens it unless it is a loss.
    const ClaimBattleAwardData kept = stored_->GetNotDisplayedYetData();
    stored_->RemoveDisplayData();
    kept.ResultType == BattleResultType::Win ? OpenPanel_(builder_->GetDisplayData(kept, false)) : onEnd_.RunOnce(true);
  } else {
    onEnd_.RunOnce(false);
  }
}

void ReissueBattleResultFacade::OpenPanel_(const GameResultDisplayData& result) {
  ReissueBattleResultView& view = view_->View();
  view.RegisterOnClickExitBattleGameEvent({this, &ReissueBattleResultFacade::OnPanelClosed_});
  view.SetResultData(result);
  view.Show();
  view.PlayResultAnim(result.SelfResult);
  view.EnableExitButton();
}

void ReissueBattleResultFacade::OnPanelClosed_() {
  view_->View().Hide();
  // The end is reported from the chain's callback, not on closing the panel.
  chain_.Run({getCurrencies_, getSeasonPass_, getAccelerator_, getChests_}, [this] { onEnd_.RunOnce(true); });
}

}  // namespace zandrel
