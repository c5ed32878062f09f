// The player's recent battles, and the battles that others are fighting now.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct BattleHistoryPlayerInfo {
  std::string Name;
  int Lv = 0;
  int Trophies = 0;
  int ChangeTrophies = 0;
  RECORD(Name, Lv, Trophies, ChangeTrophies)
};

// A past battle. A deck text is three parts joined by "|": the arcane as "id_level"; the heroes, joined by "-", each
// "id_level" or "id_level_evoLevel_evoState"; and the mastery set.
struct BattleHistoriesData {
  int64_t RoomID = 0;
  int GameMode = 0;    // a GameMode
  int BattleMode = 0;  // a BattleRoomMode
  bool ForceMatchAI = false;
  int BattleResult = 0;  // a BattleResultType
  int TotalRound = 0;
  bool IsWinner = false;
  BattleHistoryPlayerInfo Winner;
  BattleHistoryPlayerInfo Loser;
  std::string WinnerDeck;
  std::string LoserDeck;
  std::string InsertTime;
  RECORD(RoomID, GameMode, BattleMode, ForceMatchAI, BattleResult, TotalRound, IsWinner, Winner, Loser, WinnerDeck,
         LoserDeck, InsertTime)
};

using GetPlayerBattleHistoryPackage = PlayerRequest;
struct GetPlayerBattleHistoryResultPackage {
  std::vector<BattleHistoriesData> BattleHistories;
  RECORD(BattleHistories)
};
using GetPlayerBattleHistoryCommand =
    Command<"GetPlayerBattleHistory", Server::App, GetPlayerBattleHistoryPackage, GetPlayerBattleHistoryResultPackage>;

// Each tag is asked as "Online:<tag>". Each state is "Online:<tag>#<game mode>:<room id>:<player index>", with -1
// where there is none; any other text is a player who is offline.
inline constexpr std::string_view kOnlineStatePrefix = "Online:";
struct GetPlayerBattleStatesPackage {
  std::string PlayerID;
  std::vector<std::string> Tags;
  RECORD(PlayerID, Tags)
};
struct GetPlayerBattleStatesResultPackage {
  std::vector<std::string> States;
  RECORD(States)
};
using GetPlayerBattleStatesCommand =
    Command<"GetPlayerBattleStates", Server::App, GetPlayerBattleStatesPackage, GetPlayerBattleStatesResultPackage>;

}  // namespace zandrel
