// The contest's way through the lobby: its button with the hint and red dot, the entrance that checks the arena rank
// and the calculating window, the main panel's opening and refreshes, its pop-ups, its register, bet and battle,
// and the season reward's claim.
#pragma once

#include "framework/time/event_invoker.h"
#include "lobby/prepare_battle_observer.h"
#include "modes/contest/panel/contest_panel.h"
#include "modes/contest/rules/contest_rules.h"
#include "modes/contest/widgets/contest_panels.h"
#include "ui/widgets/red_dot.h"

namespace zandrel {

class CoolingStoreObserver;
class ScrollingScreenPresenter;

class ContestBattleMainHandler {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel() { main_->ClosePanel(); }
  void RefreshPanelDirectly();
  void OnUpdate(float deltaTime);
  void RegisterOnNeedCloseHeroBag(Callback<> action) { onNeedCloseHeroBagEvent_ = std::move(action); }
  void RegisterOnNeedRefreshLobbyButton(Callback<> action) { onNeedRefreshLobbyButtonEvent_ = std::move(action); }
  void RegisterOnNeedFlyHonorCoin(Callback<> action) { onNeedFlyHonorCoin_ = std::move(action); }
  void CancelChecks() { eventInvoker_.CancelAllInvoke(); }

 private:
  void PopUpFightReward_();
  void PopUpSeasonEnd_();
  void PopUpSeasonStart_();
  void InnerRefresh_();
  void Register_();
  void Bet_(int deckId);
  void OpenPendingReward_();
  void Claim_();
  void CheckOpening_();

  Inject<ContestBattleMainPresenter> main_;
  Inject<ContestBattleBetDialogPresenter> bet_;
  Inject<ContestBattleSeasonAnimPresenter> seasonAnim_;
  Inject<ContestBattleFightRewardDialogPresenter> fightReward_;
  Inject<ContestBattleRulePresenter> rule_;
  Inject<ContestBattleLastSeasonRankingPresenter> lastSeason_;
  Inject<ContestBattleClaimSeasonRewardPresenter> claim_;
  Inject<RegisterContestBattleQueueCommand> register_;
  Inject<ClaimContestBattlePendingRewardQueueCommand> claimStep_;
  Inject<HasContestBattlePendingRewardQueueCommand> hasPending_;
  Inject<ContestBattleFightRewardBuilder> fightRewards_;
  Inject<ContestBattleSeasonAnimBuilder> seasonAnims_;
  Inject<ContestBattleStateBuilder> states_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLocalDataTxtModel> localData_;
  Inject<ContestBattleStateLocalModel> shownOpening_;
  Inject<HasContestBattlePendingRewardProtocolModel> pending_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PrepareBattleObserver> battles_;
  Inject<CoolingStoreObserver> store_;
  EventInvoker eventInvoker_;
  Callback<> onNeedCloseHeroBagEvent_, onNeedRefreshLobbyButtonEvent_, onNeedFlyHonorCoin_;
};

class ContestBattleMainFacade {
 public:
  void SetUp();
  void OpenPanel();
  void RefreshPanelDirectly() { handler_->RefreshPanelDirectly(); }
  void OnUpdate(float deltaTime) { handler_->OnUpdate(deltaTime); }
  void RegisterOnNeedRefreshLobbyButton(Callback<> action);
  void RegisterOnNeedCloseContestBattle(Callback<> action) { onNeedCloseContestBattleEvent_ = std::move(action); }

 private:
  // The decks, then the state; ends in `onDone` unless a refusal stops it.
  void FetchDecksAndState_(Callback<> onDone);
  void RefreshAtCheckPoint_();
  void RefreshAtSeasonChange_();

  Inject<ContestBattleMainHandler> handler_;
  Inject<ContestBattleMainPresenter> main_;
  Inject<ContestBattleLvRuleHandler> levelRules_;
  Inject<ContestBattleLastSeasonRankingPresenter> lastSeason_;
  Inject<GetCoolingDeckInfoQueueCommand> getDecks_;
  Inject<GetPlayerContestBattleStateQueueCommand> getState_;
  Inject<HasContestBattlePendingRewardQueueCommand> hasPending_;
  Inject<DialogObserver> dialogs_;
  Inject<ContestBattleCalculatingResultPresenter> calculating_;
  Inject<ContestBattleCalculatingResultParser> calculatingParser_;
  Callback<> onNeedRefreshLobbyButtonEvent_, onNeedCloseContestBattleEvent_;
};

class LobbyContestBattleButtonView : public UIViewBase {
 public:
  void RegisterOnOpenContestBattleButtonClick(Callback<> action) { open_->RegisterOnClick(std::move(action)); }
  void SetRedDotActive(bool isOn) { redDot_->SetActive(isOn); }
  void SetHint(bool isOn, const std::string& text);

 private:
  void SetUpHook_() override { SetHint(false, ""); }

  Child<Object> redDot_{this, "dot"};
  Child<Object> hint_{this, "hint"};
  Child<UITextView> hintText_{this, "hint/label"};
  Child<UIButtonView> open_{this, "button"};
};

class LobbyContestBattleButtonPresenter {
 public:
  void RegisterOnNeedOpenContestBattle(Callback<> action) {
    view_->RegisterOnOpenContestBattleButtonClick(std::move(action));
  }
  void RefreshDirectly();
  void ClosePanel() { view_->Hide(); }

 private:
  Inject<LobbyContestBattleButtonView> view_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleArenaRankLimitParser> limit_;
  Inject<ContestBattleStateBuilder> states_;
  Inject<ContestBattleMainBuilder> builder_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<HasContestBattlePendingRewardProtocolModel> pending_;
  Inject<LocalizationTextDefineModel> texts_;
};

class LobbyContestBattleButtonFacade {
 public:
  void SetUp();
  void RegisterOnNeedOpenContestBattle(Callback<> action) {
    button_->RegisterOnNeedOpenContestBattle(std::move(action));
  }
  void RefreshLobbyButton();
  void RefreshLobbyButtonDirectlyIfInLobby();
  void CloseContestBattle();
  void OnUpdate(float deltaTime);

 private:
  void FetchDecks_();
  void CheckSeason_();
  void CheckOpening_();
  void CheckDecks_(std::vector<TeamSlotState> states);
  void StartDeckCheck_();
  void CheckPendingReward_();

  Inject<LobbyContestBattleButtonPresenter> button_;
  Inject<ContestBattleMainPresenter> main_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<GetPlayerContestBattleStateQueueCommand> getState_;
  Inject<ContestBattleStateBuilder> states_;
  Inject<ContestBattleStateLocalModel> shownOpening_;
  Inject<HasContestBattlePendingRewardQueueCommand> hasPending_;
  Inject<GetCoolingDeckInfoQueueCommand> getDecks_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<ContestBattleMainBuilder> builder_;
  Inject<CoolingDeckParser> deckParser_;
  Inject<DialogObserver> dialogs_;
  Inject<GetGameSystemDefineProtocolModel> systemDefine_;
  EventInvoker eventInvoker_;
  EventInvoker argEventInvoker_;
  EventInvoker delayRefreshHasRewardRedDotEventInvoker_;
  bool isCurrentInLobby_ = true;
  bool isContestBattleClosed_ = false;
};

class ContestBattleEntranceFacade {
 public:
  void RegisterOnNeedOpenMainPanel(Callback<> action) { openMainPanelEvent_ = std::move(action); }
  void OpenPanel();

 private:
  Inject<ContestBattleRankNotEnoughPresenter> rankNotEnough_;
  Inject<ContestBattleCalculatingResultPresenter> calculating_;
  Inject<ContestBattleCalculatingResultParser> calculatingParser_;
  Inject<ContestBattleArenaRankLimitParser> limit_;
  Callback<> openMainPanelEvent_;
};

}  // namespace zandrel
