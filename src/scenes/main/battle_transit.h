// The way from the lobby into a battle, and home again.
#pragma once

#include "net/resumable_chain.h"
#include "net/steps.h"

namespace zandrel {

struct TransitToBattleRoomData;
struct TransitToLobbyRoomData;

// Answers the PrepareBattleObserver.
class TransitBattleRoomSetter {
 public:
  void SetUp();

 private:
  void EnterBattleRoom_(const TransitToBattleRoomData& data);
  void OnEnterLobbyRoomEvent_(const TransitToLobbyRoomData& data);
};

class TransitBattleRoomProtocolHandler {
 public:
  // Asks again for everything that a battle can change, then shows the lobby and calls back.
  void ReturnToLobbyRoom(Callback<> onShown);

 private:
  ResumableChain chain_;
  QueuedCommandSequenceTrigger runner_;
};

class BattleEndEnterLobbySetter {
 public:
  // Goes to the page of the battle's mode, and plays its gains and what follows from them.
  void StartPerformance(const TransitToLobbyRoomData& data);

 private:
  void StartFollowUpFlows_(const TransitToLobbyRoomData& data);

  ResumableChain followUps_;
};

}  // namespace zandrel
