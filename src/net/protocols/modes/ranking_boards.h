// The arena's ranking boards and their awards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

enum class BoardType { Global, Rookie, Local };
ENUM_NAMES(BoardType, Global, Rookie, Local)

// How a request names a board: "Elite", "Novice", or "Area12" for the local board of area 12.
std::string BoardText(BoardType type, int area);
// The board that a reward definition's name stands for: every name but "Elite" and "Novice" is a local board's.
BoardType BoardTypeOfName(std::string_view name);

struct TopPlayers {
  int Rank = 0;
  std::string Name;
  int AvatarID = 0;
  int Trophies = 0;
  std::string PlayerTag;
  RECORD(Rank, Name, AvatarID, Trophies, PlayerTag)
};

struct GetArenaRankingBoardPackage {
  std::string PlayerID;
  std::string BoardType;  // see BoardText()
  RECORD(PlayerID, BoardType)
};
// Also the `Result` of "GetLastSeasonArenaRankingBoard".
struct GetArenaRankingBoardResult {
  static constexpr int kNoBoard = -1;  // keep the one held
};
struct GetArenaRankingBoardResultPackage {
  std::vector<zandrel::TopPlayers> TopPlayers;
  int CurrentRank = 0;
  int Result = 0;  // `GetArenaRankingBoardResult`
  RECORD(TopPlayers, CurrentRank, Result)
};
using GetArenaRankingBoardCommand =
    Command<"GetArenaRankingBoard", Server::App, GetArenaRankingBoardPackage, GetArenaRankingBoardResultPackage>;

using GetLastSeasonArenaRankingBoardPackage = GetArenaRankingBoardPackage;
using GetLastSeasonArenaRankingBoardResultPackage = GetArenaRankingBoardResultPackage;
using GetLastSeasonArenaRankingBoardCommand =
    Command<"GetLastSeasonArenaRankingBoard", Server::App, GetLastSeasonArenaRankingBoardPackage,
            GetLastSeasonArenaRankingBoardResultPackage>;

// The player's final rank on each board of a past season; -1 for none.
struct GetArenaRankingRecordPackage {
  std::string PlayerID;
  int SeasonID = 0;
  RECORD(PlayerID, SeasonID)
};
struct GetArenaRankingRecordResultPackage {
  int Elite = 0;
  int Novice = 0;
  int Area = 0;
  int LastTrophies = 0;
  RECORD(Elite, Novice, Area, LastTrophies)
};
using GetArenaRankingRecordCommand =
    Command<"GetArenaRankingRecord", Server::App, GetArenaRankingRecordPackage, GetArenaRankingRecordResultPackage>;

struct RankingBoardAwardDefine {
  std::string Name;
  std::vector<RankingAwardDefine> Awards;
  std::string Description;
  RECORD(Name, Awards, Description)
};

struct GetAllRankingAwardDefinePackage {
  std::string PlayerID;
  std::string Lang;
  int Area = 0;
  RECORD(PlayerID, Lang, Area)
};
struct GetAllRankingAwardDefineResultPackage {
  std::vector<RankingBoardAwardDefine> Boards;
  std::string EndTime;
  RECORD(Boards, EndTime)
};
using GetAllRankingAwardDefineCommand = Command<"GetAllRankingAwardDefine", Server::App,
                                                GetAllRankingAwardDefinePackage, GetAllRankingAwardDefineResultPackage>;

struct GetSeasonRankingAwardDefinePackage {
  std::string PlayerID;
  std::string Lang;
  std::string BoardType = "Elite";
  RECORD(PlayerID, Lang, BoardType)
};
struct GetSeasonRankingAwardDefineResultPackage {
  int Result = 0;
  std::vector<RankingAwardDefine> Awards;
  std::string Description;
  std::string EndTime;
  RECORD(Result, Awards, Description, EndTime)
};
using GetSeasonRankingAwardDefineCommand =
    Command<"GetSeasonRankingAwardDefine", Server::App, GetSeasonRankingAwardDefinePackage,
            GetSeasonRankingAwardDefineResultPackage>;

}  // namespace zandrel
