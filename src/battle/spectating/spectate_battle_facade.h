// Asks who of some players is online or in a battle that may be watched. The friend, guild and guild-war lists ask
// through the observer, read each player's state from GetPlayerBattleStatesParser, and hand a watchable battle's
// room and player index to PrepareBattleObserver::StartSpectateBattle.
#pragma once

#include "battle/spectating/model/battle_states.h"

namespace zandrel {

class Kernel;

class GetPlayerBattleStatesQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  // The states replace those of any earlier question; then the registered action runs.
  void Send(const SerachBattleStateData& data);
  void RegisterOnReceivePackageEvent(Callback<> action) { onReceivePackageEvent_ = std::move(action); }

 private:
  Inject<GetPlayerBattleStatesCommand> command_;
  Inject<GetPlayerBattleStatesProtocolModel> model_;
  Callback<> onReceivePackageEvent_;
};

// The way in for the lists. Whoever asks last hears the next answer, so a list registers its action before it asks.
class SpectateBattleObserver {
 public:
  static constexpr bool kAutoBind = true;

  void GetSpectateBattleInfos(const SerachBattleStateData& data) { onGetSpectateBattleInfos_(data); }
  void RegisterOnReceiveSpectateBattleInfo(Callback<> action) { onReceiveSpectateBattleInfo_ = std::move(action); }
  void ReceiveSpectateBattleInfo() { onReceiveSpectateBattleInfo_(); }

  // For the facade, which answers the questions.
  void RegisterOnGetSpectateBattleInfos(Callback<const SerachBattleStateData&> action) {
    onGetSpectateBattleInfos_ = std::move(action);
  }

 private:
  Callback<const SerachBattleStateData&> onGetSpectateBattleInfos_;
  Callback<> onReceiveSpectateBattleInfo_;
};

class SpectateBattleFacade {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp();

 private:
  void GetSpectateBattleInfos_(const SerachBattleStateData& data);

  Inject<SpectateBattleObserver> observer_;
  Inject<GetPlayerBattleStatesQueueCommand> getStates_;
};

}  // namespace zandrel
