/*
 * Runs the contest's main panel by tying its buttons to commands and dialogs and by turning the
 * server's answers into refreshes. SetUp has to come first, since it gives the panel and the claim
 * command their callbacks. Opening starts the chain of pop-ups and a check that repeats about once
 * a second while OnUpdate is called. Sign-up, claim and that check lead to RefreshPanelDirectly,
 * which asks the server about a waiting reward first when the season is at rest.
 */
#include "modes/contest/contest_handlers.h"

#include "app/cooling_store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "lobby/prepare_battle_observer.h"
#include "modes/contest/dialogs/dialog_presenters.h"
#include "modes/contest/rules/written_rule_presenter.h"
#include "modes/contest/season/season_anim_presenter.h"
#include "modes/contest/widgets/claim_reward_panel.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void ContestBattleMainHandler::SetUp() {
  main_->RegisterOnNeedOpenStore([this] { store_->OpenCoolingStore(CoolingStoreType::ContestBattle); });
  main_->RegisterOnNeedOpenPendingReward({this, &ContestBattleMainHandler::OpenPendingReward_});
  main_->RegisterOnNeedRegister({this, &ContestBattleMainHandler::Register_});
  main_->RegisterOnNeedBet([this](int deckId) { Bet_(deckId); });
  main_->RegisterOnNeedOpenRule([this] { rule_->OpenPanel(); });
  main_->RegisterOnNeedOpenPreviousSeasonRankingBoard([this] { lastSeason_->OpenPanel(); });
  claimStep_->RegisterOnReceived([this](int result) {
    if (result != CallResult::kSuccess) {
      return dialogs_->ShowSimpleDialog({.Content = Format("{0}: {1}", texts_->GetTextByKey("GetFailed"), result)});
    }
    // The claim command has already cleared the stored rewards and set the new honor coins by now,
    // so what is refreshed here reads the values after the claim.
    RefreshPanelDirectly();
    onNeedRefreshLobbyButtonEvent_();
    onNeedFlyHonorCoin_();
  });
  // A claim whose answer was lost may have been paid: only the server's word on what still waits counts.
  claimStep_->RegisterOnFailed([this] {
    hasPending_->RegisterOnEndOfExecuted([this] {
      RefreshPanelDirectly();
      onNeedRefreshLobbyButtonEvent_();
    });
    hasPending_->Execute();
  });
}

void ContestBattleMainHandler::OpenPanel() {
  // Without this, opening the panel again would start a second repeating check beside the one
  // still running.
  eventInvoker_.CancelAllInvoke();
  PopUpFightReward_();
  main_->OpenPanel();
  eventInvoker_.Invoke(this, &ContestBattleMainHandler::CheckOpening_, 1.f);
}

// Starts a chain of three pop-ups: each one passes on when it closes or ends, or at once if it is
// not due. With no fight reward but a season end due, the end animation plays first and the start
// follows it.
void ContestBattleMainHandler::PopUpFightReward_() {
  if (!fightRewards_->IsNeedShowFightReward()) return PopUpSeasonEnd_();
  fightReward_->RegisterOnPanelClosed({this, &ContestBattleMainHandler::PopUpSeasonEnd_});
  fightReward_->OpenPanel();
  localData_->RecordSeenFightRewardCheckPoint(fightRewards_->GetCurrentCheckPointTime());
}

void ContestBattleMainHandler::PopUpSeasonEnd_() {
  if (!seasonAnims_->IsNeedPlaySeasonEndAnim()) return PopUpSeasonStart_();
  seasonAnim_->RegisterOnPlayAnimEnd({this, &ContestBattleMainHandler::PopUpSeasonStart_});
  seasonAnim_->PlayEndAnim();
  localData_->RecordSeenSeasonEndAnim();
}

void ContestBattleMainHandler::PopUpSeasonStart_() {
  if (!seasonAnims_->IsNeedPlaySeasonStartAnim()) return;
  // Drops the callback left by PopUpSeasonEnd_, so that the end of the start animation does not
  // lead back into this method.
  seasonAnim_->RegisterOnPlayAnimEnd({});
  seasonAnim_->PlayStartAnim();
  localData_->RecordSeenSeasonStartAnim();
}

void ContestBattleMainHandler::RefreshPanelDirectly() {
  if (!main_->IsPanelOpen()) return;
  if (state_->GetSeasonInfo().State != ContestBattleSeasonState::Rest) return InnerRefresh_();
  onNeedCloseHeroBagEvent_();
  hasPending_->RegisterOnEndOfExecuted({this, &ContestBattleMainHandler::InnerRefresh_});
  hasPending_->Execute();
}

// Pop-ups are checked on a refresh too, so one that falls due while the panel stays open is still
// shown.
void ContestBattleMainHandler::InnerRefresh_() {
  PopUpFightReward_();
  main_->RefreshPanel();
}

void ContestBattleMainHandler::Register_() {
  register_->RegisterOnReceiveProtocol([this](int result) {
    if (result != CallResult::kSuccess)
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RankedMatchSignUpFailed"});
    RefreshPanelDirectly();
    onNeedRefreshLobbyButtonEvent_();
  });
  register_->Send();
}

void ContestBattleMainHandler::Bet_(int deckId) {
  // Registered anew for each bet, so that the callback carries the deck just chosen.
  bet_->RegisterOnNeedStartBattle([this, deckId](int betIndex) {
    battles_->StartContestBattle(deckId, betIndex);
    main_->ClosePanel();
    bet_->ClosePanel();
  });
  bet_->OpenPanel();
}

void ContestBattleMainHandler::OpenPendingReward_() {
  std::vector<AwardDefine> awards;
  // An award with no amount is left out: a rank reward of 0 and a trophies reward of 50 give a
  // list of one.
  if (pending_->GetRankReward().AwardNumber > 0) awards.push_back(pending_->GetRankReward());
  if (pending_->GetTrophiesReward().AwardNumber > 0) awards.push_back(pending_->GetTrophiesReward());
  claim_->SetAwardDefines(awards);
  claim_->SetEndTime(state_->GetSeasonEndTime());
  claim_->RegisterOnNeedClaimReward({this, &ContestBattleMainHandler::Claim_});
  claim_->OpenPanel();
}

void ContestBattleMainHandler::Claim_() {
  if (pending_->HasAward()) claimStep_->Send();
}

void ContestBattleMainHandler::CheckOpening_() {
  if (states_->IsNeedRefreshBattleOpeningState()) {
    const bool isOpening = states_->IsBattleOpening();
    RefreshPanelDirectly();
    // Records the value read before the refresh, not one read again after it.
    shownOpening_->RecordBattleOpeningState(isOpening);
    onNeedRefreshLobbyButtonEvent_();
  }
  // Each call books only the next one, so the check goes on until CancelAllInvoke breaks the
  // chain.
  eventInvoker_.Invoke(this, &ContestBattleMainHandler::CheckOpening_, 1.f);
}

void ContestBattleMainHandler::OnUpdate(float deltaTime) {
  main_->OnUpdate(deltaTime);
  seasonAnim_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

}  // namespace zandrel
