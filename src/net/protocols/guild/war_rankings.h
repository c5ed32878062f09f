// The guild war's rankings of guilds and players.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Only the players' ranking is asked by area; the guild rankings use GuildRequest instead.
struct WarAreaRequest {
  std::string PlayerID;
  int AreaID = 0;
  RECORD(PlayerID, AreaID)
};

// Holds both the overall and the group rank, because the total and the group rankings share this
// row. A board has to show the rank that suits its kind.
struct GuildRankInfo {
  int Rank = 0;
  int GroupRank = 0;
  std::string GuildTag;
  std::string GuildName;
  int BadgeID = 0;
  float OccupancyRate = 0.0f;
  bool Finished = false;
  // Has a meaning only when Finished is set; it is empty by default.
  std::string FinishTime;
  int BattleCount = 0;
  RECORD(Rank, GroupRank, GuildTag, GuildName, BadgeID, OccupancyRate, Finished, FinishTime, BattleCount)
};

// The guild appears by name and badge only. Without a guild tag, the row alone can't be used to
// ask for that guild's data.
struct PlayerRankInfo {
  int Rank = 0;
  int AvatarID = 0;
  std::string PlayerName;
  std::string PlayerTag;
  int BadgeID = 0;
  std::string GuildName;
  int Contrib = 0;
  RECORD(Rank, AvatarID, PlayerName, PlayerTag, BadgeID, GuildName, Contrib)
};

using GetWarPlayerRankingPackage = WarAreaRequest;
// With no Result to read, an empty board is the only sign that there is nothing to show.
struct GetWarPlayerRankingResultPackage {
  std::vector<PlayerRankInfo> RankingBoard;
  RECORD(RankingBoard)
};
using GetWarPlayerRankingCommand =
    Command<"GetWarPlayerRanking", Server::Guild, GetWarPlayerRankingPackage, GetWarPlayerRankingResultPackage>;

using GetGuildWarGroupRankingPackage = GuildRequest;
// Four commands share this answer: the group and total rankings of this season and of the last. A
// change here reaches them all.
struct GetGuildWarGroupRankingResultPackage {
  std::vector<GuildRankInfo> RankingBoard;
  // One level for the whole board, not one per row; it picks the entry of GroupLvAwardDefine whose
  // awards apply.
  int GroupLv = 0;
  RECORD(RankingBoard, GroupLv)
};
using GetGuildWarGroupRankingCommand = Command<"GetGuildWarGroupRanking", Server::Guild, GetGuildWarGroupRankingPackage,
                                               GetGuildWarGroupRankingResultPackage>;

using GetGuildWarTotalRankingPackage = GuildRequest;
using GetGuildWarTotalRankingResultPackage = GetGuildWarGroupRankingResultPackage;
using GetGuildWarTotalRankingCommand = Command<"GetGuildWarTotalRanking", Server::Guild, GetGuildWarTotalRankingPackage,
                                               GetGuildWarTotalRankingResultPackage>;

using GetLastSeasonGuildWarGroupRankingPackage = GuildRequest;
using GetLastSeasonGuildWarGroupRankingResultPackage = GetGuildWarGroupRankingResultPackage;
using GetLastSeasonGuildWarGroupRankingCommand =
    Command<"GetLastSeasonGuildWarGroupRanking", Server::Guild, GetLastSeasonGuildWarGroupRankingPackage,
            GetLastSeasonGuildWarGroupRankingResultPackage>;

using GetLastSeasonGuildWarTotalRankingPackage = GuildRequest;
using GetLastSeasonGuildWarTotalRankingResultPackage = GetGuildWarGroupRankingResultPackage;
using GetLastSeasonGuildWarTotalRankingCommand =
    Command<"GetLastSeasonGuildWarTotalRanking", Server::Guild, GetLastSeasonGuildWarTotalRankingPackage,
            GetLastSeasonGuildWarTotalRankingResultPackage>;

}  // namespace zandrel
