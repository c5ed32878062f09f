// How any feature of the lobby asks for a battle. Only the event battle is checked for an empty deck slot; the others'
// callers do that first.
#pragma once

#include "battle/model/transit.h"
#include "engine/base/callback.h"

namespace zandrel {

class PrepareBattleObserver {
 public:
  static constexpr bool kAutoBind = true;

  void StartDebugBattle(GameMode gameMode, BattleRoomMode roomMode) { StartStrangerBattle(gameMode, roomMode); }
  void StartStrangerBattle(GameMode gameMode, BattleRoomMode roomMode);
  void StartChallengeBattle(int challengeId);
  void StartInviteFriendBattle(std::int64_t roomId, BattleRoomMode roomMode);
  void StartAgreeInviteFriendBattle(std::int64_t roomId, BattleRoomMode roomMode);
  void StartGuildWarBattle(const EnterGuildWarData& data);
  void StartContestBattle(int deckId, int betPointsIndex);
  void StartEventBattle(int eventId);
  void StartSpectateBattle(std::int64_t roomId, int watchId);
  void StartSpectateGuildWarBattle(std::int64_t roomId, int watchId, const EnterStrongholdData& stronghold);

  // For the scene's transit, which hears every kind as its entry record.
  void RegisterOnStartBattle(Callback<const TransitToBattleRoomData&> action) { onStart_ = std::move(action); }

 private:
  void StartFriendBattle_(BattleOpponentType opponent, std::int64_t roomId, BattleRoomMode roomMode);

  Callback<const TransitToBattleRoomData&> onStart_;
};

}  // namespace zandrel
