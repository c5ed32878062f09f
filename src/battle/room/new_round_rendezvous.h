// Where the server's new-round message and the end of the client's replay wait for each other.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

class NewBattleRoundDataLoopingChecker {
 public:
  static constexpr bool kAutoBind = true;

  void Initialize() { hasServerArrived_ = hasClientArrived_ = false; }
  void ServerProcessIsArrived() { hasServerArrived_ = true; }
  void ClientProcessIsArrived() { hasClientArrived_ = true; }
  // Runs once, in the first tick after both have arrived.
  void RegisterNewRoundFlowCanBeStart(Callback<> action) { onBothArrived_ = std::move(action); }

  void ForceQuit() {
    Initialize();
    onBothArrived_ = {};
  }

  void OnUpdate() {
    if (!hasServerArrived_ || !hasClientArrived_) return;
    Initialize();
    onBothArrived_.RunOnce();
  }

 private:
  Callback<> onBothArrived_;
  bool hasServerArrived_ = false;
  bool hasClientArrived_ = false;
};

}  // namespace zandrel
