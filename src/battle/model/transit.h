// The records that the lobby and the battle room hand each other, and what takes a player back into a running battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocols/account/status.h"
#include "net/protocols/rewards/battle_award.h"
#include "net/steps.h"

namespace zandrel {

struct EnterGuildWarData {
  int AreaID = 0;  // 0 to 255
  int StrongholdID = 0;
  int DeckID = 0;
  std::string GuildTag;
  RECORD(AreaID, StrongholdID, DeckID, GuildTag)
};

struct EnterStrongholdData {
  bool ReadyToFight = false;
  int AreaID = 0;
  int StrongholdID = 0;
  bool IsRest = false;
  bool IsOpenFromCurrentSeason = false;
};

struct EnterContestData {
  int DeckID = 0;
  int BetPointsIndex = -1;  // no bet
  RECORD(DeckID, BetPointsIndex)
};

struct TransitToBattleRoomData {
  bool IsNetworkRecovery = false;  // The server still holds the player in this battle.
  bool ForceMatch = false;         // Match anew all the same.
  zandrel::GameMode GameMode = zandrel::GameMode::Tutorial;
  zandrel::BattleRoomMode BattleRoomMode = zandrel::BattleRoomMode::Undefined;
  zandrel::BattleOpponentType BattleOpponentType = zandrel::BattleOpponentType::Stranger;
  std::int64_t RoomId = 0;  // A friend's room, or the one to watch.
  int WatchID = 0;
  int ChallengeId = 0;
  int EventID = 0;
  zandrel::EnterGuildWarData EnterGuildWarData;
  zandrel::EnterContestData EnterContestData;
  RECORD(IsNetworkRecovery, ForceMatch, GameMode, BattleRoomMode, BattleOpponentType, RoomId, WatchID, ChallengeId,
         EventID, EnterGuildWarData, EnterContestData)
};

struct TransitToLobbyRoomData {
  bool IsNetworkRecovery = false;
  zandrel::GameMode GameMode = zandrel::GameMode::NormalGame;
  zandrel::BattleResultType BattleResultType = zandrel::BattleResultType::Lose;
  bool IsSpectateMode = false;
  int Trophy = 0;  // gained or lost
  int SeasonPassExp = 0;
  int BeforeBattleArenaLevel = 0;
  bool IsPlayerRankHighestBeforeBattle = false;
  std::vector<BattleAwardDefine> AwardDefines;
  zandrel::EnterGuildWarData EnterGuildWarData;
};

// The battle room saves each entry here, so that a battle can be re-entered after a restart.
class LastEnterBattleRoomTxtModel : public TxtModel<TransitToBattleRoomData> {
 public:
  LastEnterBattleRoomTxtModel()
      : TxtModel("LastEnterBattleRoom.txt", FileForm::Items, {.BattleRoomMode = BattleRoomMode::NormalMode}) {}
};

class IsInBattleProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void RecordFromServer(const ConnectionState& state) { state_ = state; }
  // Waiting for a match counts.
  bool GetIsInBattle() const { return state_.InBattle || state_.WaitingForMatch; }
  GameMode GetGameMode() const { return static_cast<GameMode>(state_.GameMode); }

 private:
  ConnectionState state_;
};

template <class CommandType>
class IsInBattleStep : public RequestStep<CommandType> {
  void Store_(const IsInBattleResultPackage& result) override { model_->RecordFromServer(result.ConnectionState); }

  Inject<IsInBattleProtocolModel> model_;
};
class IsInBattleQueueCommand : public IsInBattleStep<IsInBattleCommand> {};
class IsInBattleNoResponseRequiredQueueCommand : public IsInBattleStep<IsInBattleNoResponseRequiredCommand> {};

struct BattleRoomModeCheckTool {
  // False for the rooms that don't play with the whole of the player's deck.
  static constexpr bool NeedCheckHeroIsEmpty(BattleRoomMode mode) {
    return mode != BattleRoomMode::DefaultTeamMode && mode != BattleRoomMode::TowHeroesMode;
  }
};

}  // namespace zandrel
