// The matching phase, through which every battle passes. It ends in one of two reports: matched or cancelled.
#pragma once

#include "battle/model/battle_entry.h"
#include "battle/model/battle_mode_hooks.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleStateChangeChecker;
class BattleWithFriendHandler;
class BattleWithStrangerHandler;
class CheckLoginDataPagePresenter;
class GameBGMPlayer;

class SearchOpponentFacade {
 public:
  void StartMatching();
  // For a search that the server is still running: the same, but nothing is sent.
  void NetworkRecovery() { Open_({}); }
  // Leaves without a report.
  void ForceQuit();
  void OnUpdate(float deltaTime);

  void RegisterOnSuccessMatchOpponentEvent(Callback<> action) { onMatched_ = std::move(action); }
  void RegisterOnCancelMatchOpponentEvent(Callback<> action) { onCancelled_ = std::move(action); }

 private:
  void Open_(Callback<> onOpened);
  void PlaySearchOpponentBGM_();
  bool IsFriendBattle_() const;
  float GetTimeLimit_() const;
  void OnMatched_();
  void OnCancelled_();

  Inject<BattleWithStrangerHandler> stranger_;
  Inject<BattleWithFriendHandler> friend_;
  Inject<BattleStateChangeChecker> watchdog_;
  Inject<CheckLoginDataPagePresenter> loadingPage_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleModeHooks> modes_;
  Inject<GameBGMPlayer> music_;
  Callback<> onMatched_;
  Callback<> onCancelled_;
};

}  // namespace zandrel
