#include "modes/contest/contest_facade.h"

#include "app/cooling_store_observer.h"
#include "app/model/game_system_define.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "lobby/prepare_battle_observer.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

REGISTER_VIEW(LobbyContestBattleButtonView)

using enum CoolingDeckType;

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
  eventInvoker_.CancelAllInvoke();
  PopUpFightReward_();
  main_->OpenPanel();
  eventInvoker_.Invoke(this, &ContestBattleMainHandler::CheckOpening_, 1.f);
}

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
  bet_->RegisterOnNeedStartBattle([this, deckId](int betIndex) {
    battles_->StartContestBattle(deckId, betIndex);
    main_->ClosePanel();
    bet_->ClosePanel();
  });
  bet_->OpenPanel();
}

void ContestBattleMainHandler::OpenPendingReward_() {
  std::vector<AwardDefine> awards;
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
    shownOpening_->RecordBattleOpeningState(isOpening);
    onNeedRefreshLobbyButtonEvent_();
  }
  eventInvoker_.Invoke(this, &ContestBattleMainHandler::CheckOpening_, 1.f);
}

void ContestBattleMainHandler::OnUpdate(float deltaTime) {
  main_->OnUpdate(deltaTime);
  seasonAnim_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void ContestBattleMainFacade::SetUp() {
  handler_->SetUp();
  main_->RegisterOnNeedCheckFightRewardFromProtocol({this, &ContestBattleMainFacade::RefreshAtCheckPoint_});
  main_->RegisterOnSeasonStateChanged({this, &ContestBattleMainFacade::RefreshAtSeasonChange_});
  main_->RegisterOnNeedOpenContestLvRule([this] { levelRules_->OpenPanel(); });
}

void ContestBattleMainFacade::RegisterOnNeedRefreshLobbyButton(Callback<> action) {
  onNeedRefreshLobbyButtonEvent_ = action;
  handler_->RegisterOnNeedRefreshLobbyButton(std::move(action));
}

void ContestBattleMainFacade::FetchDecksAndState_(Callback<> onDone) {
  getDecks_->RegisterOnEndOfExecuted([this, onDone](int result) {
    if (result != CallResult::kSuccess)
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "WarDeckUnableToFind"});
    getState_->RegisterOnKeepSendingCountOverLimit([this] { onNeedCloseContestBattleEvent_(); });
    getState_->RegisterOnReceiveProtocol(onDone);
    getState_->Send();
  });
  getDecks_->SendProtocol(ContestBattle);
}

void ContestBattleMainFacade::OpenPanel() {
  FetchDecksAndState_([this] {
    hasPending_->RegisterOnEndOfExecuted([this] { handler_->OpenPanel(); });
    hasPending_->Execute();
    onNeedRefreshLobbyButtonEvent_();
  });
}

void ContestBattleMainFacade::RefreshAtCheckPoint_() {
  getState_->RegisterOnKeepSendingCountOverLimit([this] { onNeedCloseContestBattleEvent_(); });
  getState_->RegisterOnReceiveProtocol([this] {
    handler_->RefreshPanelDirectly();
    onNeedRefreshLobbyButtonEvent_();
  });
  getState_->Send();
}

void ContestBattleMainFacade::RefreshAtSeasonChange_() {
  handler_->CancelChecks();
  if (calculatingParser_->IsCalculating()) {
    calculating_->OpenPanel();
    main_->ClosePanel();
  } else {
    FetchDecksAndState_([this] {
      handler_->RefreshPanelDirectly();
      onNeedRefreshLobbyButtonEvent_();
    });
  }
  lastSeason_->ClosePanel();
}

void LobbyContestBattleButtonView::SetHint(bool isOn, const std::string& text) {
  hint_->SetActive(isOn);
  hintText_->SetText(text);
}

void LobbyContestBattleButtonPresenter::RefreshDirectly() {
  const bool isRegistered = state_->GetRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined;
  const bool canSignUp = !limit_->IsArenaRankNotEnoughToRegister() && !isRegistered &&
                         state_->GetSeasonInfo().State == ContestBattleSeasonState::Rest;
  const bool canFight = isRegistered && states_->IsBattleOpening() && decks_->IsCoolingInfoExist(ContestBattle) &&
                        builder_->HasNotInCDDeck();
  if (canSignUp || canFight) {
    view_->SetHint(true, texts_->GetTextByKey(canSignUp ? "RankedMatchOpenForSignUp" : "RankedMatchBeginsBattle"));
  } else {
    view_->SetHint(false, "");
  }
  view_->SetRedDotActive(pending_->HasAward());
}

void LobbyContestBattleButtonFacade::SetUp() {
  pages_->AddRegisterOnSwitchPage([this](int page) {
    isCurrentInLobby_ = page == static_cast<int>(ScrollScreenSlotType::Lobby);
    RefreshLobbyButtonDirectlyIfInLobby();
  });
}

void LobbyContestBattleButtonFacade::RefreshLobbyButton() {
  if (isContestBattleClosed_) return;
  if (!states_->IsNeedGetSeasonInfo()) return FetchDecks_();
  getState_->RegisterOnKeepSendingCountOverLimit({this, &LobbyContestBattleButtonFacade::CloseContestBattle});
  getState_->RegisterOnReceiveProtocol({this, &LobbyContestBattleButtonFacade::FetchDecks_});
  getState_->Send();
}

void LobbyContestBattleButtonFacade::FetchDecks_() {
  if (decks_->IsCoolingInfoExist(ContestBattle)) return RefreshLobbyButtonDirectlyIfInLobby();
  getDecks_->RegisterOnEndOfExecuted([this](int result) {
    if (result != CallResult::kSuccess)
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "WarDeckUnableToFind"});
    RefreshLobbyButtonDirectlyIfInLobby();
  });
  getDecks_->SendProtocol(ContestBattle);
}

void LobbyContestBattleButtonFacade::RefreshLobbyButtonDirectlyIfInLobby() {
  eventInvoker_.CancelAllInvoke();
  argEventInvoker_.CancelAllInvoke();
  if (isContestBattleClosed_ || !isCurrentInLobby_) return;
  button_->RefreshDirectly();
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckSeason_, 1.f);
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckOpening_, 1.f);
  StartDeckCheck_();
}

void LobbyContestBattleButtonFacade::CheckSeason_() {
  if (states_->GetCurrentSeasonStateRemainSeconds_() <= 0 && !main_->IsPanelOpen()) {
    const float window = systemDefine_->GetPackage().Defines.ContestBattleDefine.SeasonEndCalculateResultSeconds;
    RefreshLobbyButton();
    delayRefreshHasRewardRedDotEventInvoker_.CancelAllInvoke();
    delayRefreshHasRewardRedDotEventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckPendingReward_, window);
  }
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckSeason_, 1.f);
}

void LobbyContestBattleButtonFacade::CheckPendingReward_() {
  hasPending_->RegisterOnEndOfExecuted({this, &LobbyContestBattleButtonFacade::RefreshLobbyButtonDirectlyIfInLobby});
  hasPending_->Execute();
}

void LobbyContestBattleButtonFacade::CheckOpening_() {
  if (states_->IsNeedRefreshBattleOpeningState() && !main_->IsPanelOpen()) {
    shownOpening_->RecordBattleOpeningState(states_->IsBattleOpening());
    return RefreshLobbyButtonDirectlyIfInLobby();
  }
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckOpening_, 1.f);
}

void LobbyContestBattleButtonFacade::StartDeckCheck_() {
  argEventInvoker_.CancelAllInvoke();
  if (!decks_->IsCoolingInfoExist(ContestBattle)) return;
  std::vector<TeamSlotState> states;
  for (int index = 0; index < decks_->GetCoolingDeckAmount(ContestBattle); ++index)
    states.push_back(deckParser_->GetTeamSlotState(ContestBattle, index));
  CheckDecks_(std::move(states));
}

void LobbyContestBattleButtonFacade::CheckDecks_(std::vector<TeamSlotState> states) {
  for (int index = 0; index < Count(states); ++index) {
    if (states[index] == TeamSlotState::Cooling && builder_->IsDeckCDEnd(index))
      return RefreshLobbyButtonDirectlyIfInLobby();
  }
  argEventInvoker_.Invoke([this, states] { CheckDecks_(states); }, 1.f);
}

void LobbyContestBattleButtonFacade::CloseContestBattle() {
  isContestBattleClosed_ = true;
  eventInvoker_.CancelAllInvoke();
  argEventInvoker_.CancelAllInvoke();
  delayRefreshHasRewardRedDotEventInvoker_.CancelAllInvoke();
  button_->ClosePanel();
}

void LobbyContestBattleButtonFacade::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  argEventInvoker_.OnUpdate(deltaTime);
  delayRefreshHasRewardRedDotEventInvoker_.OnUpdate(deltaTime);
}

void ContestBattleEntranceFacade::OpenPanel() {
  if (limit_->IsArenaRankNotEnoughToRegister()) return rankNotEnough_->OpenPanel();
  if (calculatingParser_->IsCalculating()) return calculating_->OpenPanel();
  openMainPanelEvent_();
}

}  // namespace zandrel
