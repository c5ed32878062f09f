// The contest's main panel: its opening, refreshes and countdowns, and the ways to its dialogs and battle.
#pragma once

#include <string>
#include <vector>

#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/contest/panel/fight_reward_builder.h"
#include "modes/contest/panel/main_builder.h"
#include "modes/contest/panel/ranking_builder.h"

namespace zandrel {

// Forward declarations are enough for the Inject members below, so this header doesn't pull in the
// headers of these classes; a source file that calls into them has to include those itself.
class AccountInfo;
class ArcaneParser;
class ContestBattleMainView;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;

// Decides nothing about what lies outside the panel: each way out is a callback that the owner
// supplies, and the data to show comes from the injected builders and models.
class ContestBattleMainPresenter {
 public:
  void OpenPanel();
  void RefreshPanel();
  void ClosePanel();
  bool IsPanelOpen() const;

  // Each Register function overwrites the callback stored before it, so an event has one listener
  // at a time and a second registration drops the first.
  void RegisterOnNeedOpenStore(Callback<> action) { onNeedOpenStoreEvent_ = std::move(action); }
  void RegisterOnNeedOpenPendingReward(Callback<> action) { onNeedOpenPendingRewardEvent_ = std::move(action); }
  void RegisterOnNeedEditDeck(Callback<int> action) { onNeedEditDeckEvent_ = std::move(action); }
  void RegisterOnNeedOpenContestLvRule(Callback<> action) { onNeedOpenContestLvRuleEvent_ = std::move(action); }
  void RegisterOnNeedOpenRule(Callback<> action) { onNeedOpenRuleEvent_ = std::move(action); }
  void RegisterOnNeedOpenPreviousSeasonRankingBoard(Callback<> action) {
    onNeedOpenPreviousSeasonRankingBoardEvent_ = std::move(action);
  }
  void RegisterOnNeedRegister(Callback<> action) { onNeedRegisterEvent_ = std::move(action); }
  void RegisterOnNeedCheckFightRewardFromProtocol(Callback<> action) {
    onNeedCheckFightRewardFromProtocolEvent_ = std::move(action);
  }
  void RegisterOnSeasonStateChanged(Callback<> action) { onSeasonStateChangedEvent_ = std::move(action); }
  void RegisterOnNeedBet(Callback<int> action) { onNeedBetEvent_ = std::move(action); }
  void RegisterOnNeedOpenArcaneDetailPanel(Callback<ArcaneIDType, int> action) {
    onNeedOpenArcaneDetailPanelEvent_ = std::move(action);
  }
  // The string arrives by reference, so a listener that needs it after the call has to keep a
  // copy.
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentityEvent_ = std::move(action);
  }
  // Forwards elapsed time to eventInvoker_; work scheduled there depends on the owner calling this
  // regularly.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnViewLoaded_();
  void SelectDeck_(int index);
  void StartBattle_();
  void Bet_(int deckIndex);
  // Takes the decks by value, so the countdown works on a copy that later changes to the caller's
  // vector don't reach.
  void CountDownDecks_(std::vector<ContestBattleMainViewDeckData> decks);
  void CountDownSeason_();
  void CheckFightReward_();
  void ShowOpeningTime_();

  Inject<IAssetKeyViewFactory<ContestBattleMainView>> view_;
  Inject<ContestBattleMainBuilder> builder_;
  Inject<ContestBattleStateBuilder> states_;
  Inject<GetPlayerContestBattleStateQueueCommand> getState_;
  Inject<ContestBattleRankingBoardBuilder> rankings_;
  Inject<ContestBattleFightRewardBuilder> fightRewards_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<AccountInfo> account_;
  Inject<CoolingDeckParser> deckParser_;
  Inject<ArcaneParser> arcanes_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<CheckCoolingDeckStateBeforeStartBattleObserver> check_;
  EventInvoker eventInvoker_;
  // Index 0 is the selection until another one is stored.
  int currentSelectedDeckIndex_ = 0;
  // Starts at the latest time a DateTime can hold, so a test for whether the clock has reached it
  // fails until a real check point is stored.
  DateTime nextFightRewardCheckPointTime_ = DateTime::MaxValue();
  // Default-constructed, so these lead nowhere until the owner registers them; doing that before
  // OpenPanel means no button can be pressed ahead of its listener.
  Callback<> onNeedOpenStoreEvent_, onNeedOpenPendingRewardEvent_, onNeedOpenContestLvRuleEvent_, onNeedOpenRuleEvent_,
      onNeedOpenPreviousSeasonRankingBoardEvent_, onNeedRegisterEvent_, onNeedCheckFightRewardFromProtocolEvent_,
      onSeasonStateChangedEvent_;
  Callback<int> onNeedEditDeckEvent_, onNeedBetEvent_;
  Callback<ArcaneIDType, int> onNeedOpenArcaneDetailPanelEvent_;
  Callback<const std::string&> onNeedOpenPlayerIdentityEvent_;
};

}  // namespace zandrel
