// The guild war's boards of guilds and players, as their steps last received them.
#pragma once

#include <string>
#include <vector>

#include "net/protocols/guild/war_defines.h"
#include "net/protocols/guild/war_rankings.h"

namespace zandrel {

// A board of guilds, and the group level that came with it (-1 until one has).
class GuildWarGuildBoardModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetData(const GetGuildWarGroupRankingResultPackage& answer) {
    board_ = answer.RankingBoard;
    groupLv_ = answer.GroupLv;
  }
  const std::vector<GuildRankInfo>& GetRankingBoard() const { return board_; }
  int GetGroupLv() const { return groupLv_; }

 protected:
  std::vector<GuildRankInfo> board_;
  int groupLv_ = -1;
};
class GetGuildWarGroupRankingProtocolModel : public GuildWarGuildBoardModel {};
class GetGuildWarTotalRankingProtocolModel : public GuildWarGuildBoardModel {};
class GetLastSeasonGuildWarTotalRankingProtocolModel : public GuildWarGuildBoardModel {};
// No group level without a board: the guild fought in no last season.
class GetLastSeasonGuildWarGroupRankingProtocolModel : public GuildWarGuildBoardModel {
 public:
  void SetData(const GetGuildWarGroupRankingResultPackage& answer) {
    GuildWarGuildBoardModel::SetData(answer);
    if (board_.empty()) groupLv_ = -1;
  }
};

template <class Row>
class RankingBoardModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetRankingBoard(std::vector<Row> board) { board_ = std::move(board); }
  const std::vector<Row>& GetRankingBoard() const { return board_; }

 private:
  std::vector<Row> board_;
};
class GetWarPlayerRankingProtocolModel : public RankingBoardModel<PlayerRankInfo> {};

class GetGuildWarGroupRankingAwardDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetData(const GetGuildWarGroupRankingAwardDefineResultPackage& answer) { define_ = answer.Defines; }
  const GroupLvAwardDefine& GetDefine() const { return define_; }

 private:
  GroupLvAwardDefine define_;
};

}  // namespace zandrel
