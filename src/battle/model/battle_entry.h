// The battle that the lobby asks for.
#pragma once

#include "net/protocols/common/battle_kinds.h"

namespace zandrel {

struct EnterGuildWarData {
  uint8_t AreaID = 0;
  int StrongholdID = 0;
  int DeckID = 0;
  std::string GuildTag;
  RECORD(AreaID, StrongholdID, DeckID, GuildTag)
};

// What entering a contest needs besides the mode: the deck and the chosen bet.
struct EnterContestData {
  int DeckID = 0;
  // A position in the bet table. The default of -1 is no position, which keeps an unset bet apart
  // from the first entry, 0.
  int BetPointsIndex = -1;
  RECORD(DeckID, BetPointsIndex)
};

// The request as a whole. The guild war and contest parts are present in every mode, so check
// GameMode before relying on them.
struct TransitToBattleRoomData {
  bool IsNetworkRecovery = false;  // The server still holds the player in this battle.
  bool ForceMatch = false;         // Match anew all the same.
  // The types are written with their namespace because the members bear the same names, which
  // would otherwise hide them inside the struct.
  zandrel::GameMode GameMode = zandrel::GameMode::Tutorial;
  zandrel::BattleRoomMode BattleRoomMode = zandrel::BattleRoomMode::Undefined;
  zandrel::BattleOpponentType BattleOpponentType = zandrel::BattleOpponentType::Stranger;
  int64_t RoomId = 0;  // A friend's room, or the one to watch.
  int WatchID = 0;
  int ChallengeId = 0;
  int EventID = 0;
  zandrel::EnterGuildWarData EnterGuildWarData;
  zandrel::EnterContestData EnterContestData;
  RECORD(IsNetworkRecovery, ForceMatch, GameMode, BattleRoomMode, BattleOpponentType, RoomId, WatchID, ChallengeId,
         EventID, EnterGuildWarData, EnterContestData)
};

// The battle that was entered last.
class EnterBattleDefineModel {
 public:
  // Replaces every field, so nothing carries over from the battle before. A reference got from
  // GetData shows the new battle from then on.
  void SetData(TransitToBattleRoomData data) { data_ = std::move(data); }
  const TransitToBattleRoomData& GetData() const { return data_; }

  GameMode GetGameMode() const { return data_.GameMode; }
  BattleRoomMode GetBattleRoomMode() const { return data_.BattleRoomMode; }
  BattleOpponentType GetOpponentType() const { return data_.BattleOpponentType; }
  int64_t GetRoomID() const { return data_.RoomId; }
  int GetWatchID() const { return data_.WatchID; }
  int GetChallengeId() const { return data_.ChallengeId; }
  int GetEventID() const { return data_.EventID; }
  const EnterGuildWarData& GetGuildWarData() const { return data_.EnterGuildWarData; }
  const EnterContestData& GetContestData() const { return data_.EnterContestData; }
  bool IsNetworkRecovery() const { return data_.IsNetworkRecovery; }

  // These checks compare the same field, so at most one of them holds, and for NormalGame none
  // does.
  bool CheckIsTutorialMode() const { return data_.GameMode == GameMode::Tutorial; }
  bool CheckIsBattleWithFriend() const { return data_.GameMode == GameMode::FriendInvitedGame; }
  bool CheckIsTrainingMode() const { return data_.GameMode == GameMode::Training; }
  bool CheckIsChallengeMode() const { return data_.GameMode == GameMode::Challenge; }
  bool CheckIsGuildWarMode() const { return data_.GameMode == GameMode::GuildWarMode; }
  bool CheckIsContestMode() const { return data_.GameMode == GameMode::ContestMode; }

 private:
  // Before the first SetData this is a normal game, unlike a default TransitToBattleRoomData,
  // whose mode is Tutorial.
  TransitToBattleRoomData data_{.GameMode = GameMode::NormalGame, .BattleRoomMode = BattleRoomMode::NormalMode};
};

}  // namespace zandrel
