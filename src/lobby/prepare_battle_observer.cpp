/*
 * Turns each way of asking for a battle into one TransitToBattleRoomData and hands it to the
 * single callback set by RegisterOnStartBattle, which has to be registered before a start. Each
 * method names just the fields that its kind of battle sets; the rest keep the record's defaults.
 * The record is a temporary that ends with the call, so a receiver that needs it later has to copy
 * it.
 */
#include "lobby/prepare_battle_observer.h"

namespace zandrel {

void PrepareBattleObserver::StartStrangerBattle(GameMode gameMode, BattleRoomMode roomMode) {
  onStart_({.GameMode = gameMode, .BattleRoomMode = roomMode});
}

void PrepareBattleObserver::StartChallengeBattle(int challengeId) {
  onStart_({.GameMode = GameMode::Challenge, .ChallengeId = challengeId});
}

// Inviter and invitee send the same kind of record and differ only in the opponent type.
void PrepareBattleObserver::StartInviteFriendBattle(std::int64_t roomId, BattleRoomMode roomMode) {
  StartFriendBattle_(BattleOpponentType::Friend_Inviter, roomId, roomMode);
}

void PrepareBattleObserver::StartAgreeInviteFriendBattle(std::int64_t roomId, BattleRoomMode roomMode) {
  StartFriendBattle_(BattleOpponentType::Friend_Invitee, roomId, roomMode);
}

void PrepareBattleObserver::StartGuildWarBattle(const EnterGuildWarData& data) {
  onStart_({.GameMode = GameMode::GuildWarMode, .EnterGuildWarData = data});
}

void PrepareBattleObserver::StartContestBattle(int deckId, int betPointsIndex) {
  // The inner braces fill by position, so a new order of that record's fields would swap the two
  // integers without an error.
  onStart_({.GameMode = GameMode::ContestMode, .EnterContestData = {deckId, betPointsIndex}});
}

void PrepareBattleObserver::StartEventBattle(int eventId) {
  onStart_({.GameMode = GameMode::EventBattleMode, .EventID = eventId});
}

void PrepareBattleObserver::StartSpectateBattle(std::int64_t roomId, int watchId) {
  onStart_({.GameMode = GameMode::Undefined,
            .BattleOpponentType = BattleOpponentType::Spectate,
            .RoomId = roomId,
            .WatchID = watchId});
}

void PrepareBattleObserver::StartSpectateGuildWarBattle(std::int64_t roomId, int watchId,
                                                        const EnterStrongholdData& stronghold) {
  // Unlike StartSpectateBattle, this names the guild war mode and adds the stronghold.
  onStart_({.GameMode = GameMode::GuildWarMode,
            .BattleRoomMode = BattleRoomMode::NormalMode,
            .BattleOpponentType = BattleOpponentType::Spectate,
            .RoomId = roomId,
            .WatchID = watchId,
            .EnterGuildWarData = {static_cast<std::uint8_t>(stronghold.AreaID), stronghold.StrongholdID}});
}

void PrepareBattleObserver::StartFriendBattle_(BattleOpponentType opponent, std::int64_t roomId,
                                               BattleRoomMode roomMode) {
  onStart_({.GameMode = GameMode::FriendInvitedGame,
            .BattleRoomMode = roomMode,
            .BattleOpponentType = opponent,
            .RoomId = roomId});
}

}  // namespace zandrel
