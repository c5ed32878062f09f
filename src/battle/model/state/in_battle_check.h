// Asks the match server, apart from the battle's socket, whether it still holds the player in a battle.
#pragma once

#include "framework/time/event_invoker.h"
#include "net/protocols/account/status.h"
#include "net/steps.h"

namespace zandrel {

class IsInBattleProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const IsInBattleResultPackage& package) { state_ = package.ConnectionState; }
  // Waiting for a match counts.
  bool GetIsInBattle() const { return state_.InBattle || state_.WaitingForMatch; }
  GameMode GetGameMode() const { return static_cast<GameMode>(state_.GameMode); }

 private:
  ConnectionState state_;
};

using IsInBattleQueueCommand = StoreStep<IsInBattleCommand, IsInBattleProtocolModel>;
// Blocks no touches.
using IsInBattleNoResponseRequiredQueueCommand =
    StoreStep<IsInBattleNoResponseRequiredCommand, IsInBattleProtocolModel>;

// Asks until an answer comes, three times at most. Its owner keeps it as a plain field.
class IsInBattleProtocolLoopingSender {
 public:
  void SendProtocol(Callback<> onReceived, Callback<> onGiveUp);
  void Cancel();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void SendOnce_();
  void OnTimeOut_();

  Inject<IsInBattleNoResponseRequiredQueueCommand> step_;
  EventInvoker eventInvoker_;
  Callback<> onReceived_;
  Callback<> onGiveUp_;
  int timeOuts_ = 0;
};

}  // namespace zandrel
