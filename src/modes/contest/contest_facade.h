// The contest's way through the lobby: its button with the hint and red dot, the entrance that checks the arena rank
// and the calculating window, the main panel's opening and refreshes, its pop-ups, its register, bet and battle,
// and the season reward's claim.
#pragma once

#include <vector>

#include "app/model/game_system_define.h"
#include "decks/model/cooling_decks.h"
#include "framework/time/event_invoker.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"

namespace zandrel {

class ContestBattleCalculatingResultPresenter;
class ContestBattleLastSeasonRankingPresenter;
class ContestBattleLvRuleHandler;
class ContestBattleMainBuilder;
class ContestBattleMainHandler;
class ContestBattleMainPresenter;
class ContestBattleRankNotEnoughPresenter;
class DialogObserver;
class LobbyContestBattleButtonPresenter;
class ScrollingScreenPresenter;

class ContestBattleMainFacade {
 public:
  void SetUp();
  void OpenPanel();
  void RefreshPanelDirectly();
  // After a sign-up whose answer went unheard: the state is read again, and the panel and the lobby's button show it.
  void ShowAsRead() { RefreshAtCheckPoint_(); }
  void OnUpdate(float deltaTime);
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

class LobbyContestBattleButtonFacade {
 public:
  // Built where its button's classes are known.
  LobbyContestBattleButtonFacade();

  void SetUp();
  void RegisterOnNeedOpenContestBattle(Callback<> action);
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
