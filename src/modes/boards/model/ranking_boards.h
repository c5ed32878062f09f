// The arena's ranking boards as the server last sent them, the player merged into them at the present trophies, and
// the reward bands of the season's boards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "framework/records/enum_names.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/modes/ranking_boards.h"

namespace zandrel {

class AccountInfo;
class GetArenaRankProtocolModel;
class HeroSkinParser;

// The panel's tabs.
enum class SeasonRankingType { Global, Rookie, Guild };
ENUM_NAMES(SeasonRankingType, Global, Rookie, Guild)

// Bound by the scene; these apply where it gives none.
struct RankingBoardCoolDownDefine {
  int Personal = 180;  // seconds between two refreshes of one arena board
  int Guild = 1800;    // seconds between two requests of the guild board, which the board tells the player
};

class RankingBoardsProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetCurrentSeasonPackage(const GetArenaRankingBoardResultPackage& answer, BoardType type);
  void SetLastSeasonPackage(const GetLastSeasonArenaRankingBoardResultPackage& answer, BoardType type);
  // Empty until the board's first answer.
  const std::vector<TopPlayers>& GetCurrentSeasonTopPlayers(BoardType type) const;
  const std::vector<TopPlayers>& GetLastSeasonTopPlayers(BoardType type) const;
  int GetSelfCurrentRank(BoardType type) const;  // -1 until the board's first answer

 private:
  std::map<BoardType, std::vector<TopPlayers>> currentData_;
  std::map<BoardType, int> currentRank_;
  std::map<BoardType, std::vector<TopPlayers>> lastSeasonData_;
};

class GetGuildRankingBoardProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetRankingBoard(std::vector<GuildRankingData> board) { rankingData_ = std::move(board); }
  const std::vector<GuildRankingData>& GetRankingBoard() const { return rankingData_; }

 private:
  std::vector<GuildRankingData> rankingData_;
};

// The bands of each board, by the board that each definition's name stands for. A board that no answer has defined
// has no bands and no note.
class GetAllRankingAwardDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // A later answer replaces the boards that it names and keeps the others.
  void RecordDefines(const GetAllRankingAwardDefineResultPackage& answer);
  const std::string& GetEndTime() const { return endTime_; }
  std::string GetDescription(BoardType type) const;
  std::vector<RankingAwardDefine> GetRankingAwardDefines(BoardType type) const;

 private:
  std::string endTime_;
  std::map<BoardType, RankingBoardAwardDefine> boards_;
};

// The global board's bands alone. Kept with the other defines, though no screen shows them.
class GetSeasonRankingAwardDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void RecordDefines(std::string_view description, std::vector<RankingAwardDefine> defines, std::string endTime);
  const std::string& GetDescription() const { return description_; }
  const std::vector<RankingAwardDefine>& GetDefines() const { return defines_; }
  const std::string& GetEndTime() const { return endTime_; }

 private:
  std::string description_;
  std::vector<RankingAwardDefine> defines_;
  std::string endTime_;
};

// One row of a board as it is drawn.
struct RankingBoardsContent {
  int Rank = 0;
  Sprite Avatar;
  std::string Name;
  int Score = 0;
  std::string FriendCode;
  bool IsSelf = false;
};

class RankingBoardsContentBuilder {
 public:
  static constexpr bool kAutoBind = true;

  std::vector<RankingBoardsContent> GetContentData(const std::vector<TopPlayers>& players) const;
  RankingBoardsContent GetSelfData(int rank) const;

 private:
  Inject<AccountInfo> account_;
  Inject<GetArenaRankProtocolModel> arenaRank_;
  Inject<HeroSkinParser> skins_;
};

}  // namespace zandrel
