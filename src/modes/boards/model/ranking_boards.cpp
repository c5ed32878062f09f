/*
 * Holds the server's last answers for the arena boards and their reward bands, and turns players
 * into rows to draw. Answers are kept by BoardType, and a new one replaces the old one of its
 * type. A type without an answer reads as an empty list, a rank of -1 or an empty text, so callers
 * need no separate check. The row builder reads the account, the skins and the trophies when it is
 * called, and neither sorts nor renumbers what it is given.
 */
#include "modes/boards/model/ranking_boards.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {
namespace {

// The getters return references, so the empty list has to outlive the call.
const std::vector<TopPlayers> kNoPlayers;

template <class Value>
const Value* Find(const std::map<BoardType, Value>& map, BoardType type) {
  // Uses find because operator[] would insert an empty entry and does not work on a const map. The
  // null pointer lets callers tell an absent type from a stored empty value.
  const auto found = map.find(type);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void RankingBoardsProtocolModel::SetCurrentSeasonPackage(const GetArenaRankingBoardResultPackage& answer,
                                                         BoardType type) {
  // The list and the player's rank come from one answer and are replaced together, so they
  // describe the same moment.
  currentData_[type] = answer.TopPlayers;
  currentRank_[type] = answer.CurrentRank;
}

void RankingBoardsProtocolModel::SetLastSeasonPackage(const GetLastSeasonArenaRankingBoardResultPackage& answer,
                                                      BoardType type) {
  lastSeasonData_[type] = answer.TopPlayers;
}

const std::vector<TopPlayers>& RankingBoardsProtocolModel::GetCurrentSeasonTopPlayers(BoardType type) const {
  const auto* players = Find(currentData_, type);
  return players ? *players : kNoPlayers;
}

const std::vector<TopPlayers>& RankingBoardsProtocolModel::GetLastSeasonTopPlayers(BoardType type) const {
  const auto* players = Find(lastSeasonData_, type);
  return players ? *players : kNoPlayers;
}

int RankingBoardsProtocolModel::GetSelfCurrentRank(BoardType type) const {
  const int* rank = Find(currentRank_, type);
  return rank ? *rank : -1;
}

void GetAllRankingAwardDefineProtocolModel::RecordDefines(const GetAllRankingAwardDefineResultPackage& answer) {
  endTime_ = answer.EndTime;
  // Each board is taken by value on purpose: its description is rewritten and it is then moved
  // into the map, while the answer stays untouched.
  for (RankingBoardAwardDefine board : answer.Boards) {
    board.Description = LocalizationRegulator::ParseRegulateContent(board.Description);
    // The name must be read before the move below. If two boards give the same type, the later one
    // stays.
    const BoardType type = BoardTypeOfName(board.Name);
    boards_[type] = std::move(board);
  }
}

std::string GetAllRankingAwardDefineProtocolModel::GetDescription(BoardType type) const {
  const auto* board = Find(boards_, type);
  return board ? board->Description : std::string();
}

std::vector<RankingAwardDefine> GetAllRankingAwardDefineProtocolModel::GetRankingAwardDefines(BoardType type) const {
  const auto* board = Find(boards_, type);
  return board ? board->Awards : std::vector<RankingAwardDefine>();
}

void GetSeasonRankingAwardDefineProtocolModel::RecordDefines(std::string_view description,
                                                             std::vector<RankingAwardDefine> defines,
                                                             std::string endTime) {
  description_ = LocalizationRegulator::ParseRegulateContent(description);
  defines_ = std::move(defines);
  endTime_ = std::move(endTime);
}

std::vector<RankingBoardsContent> RankingBoardsContentBuilder::GetContentData(
    const std::vector<TopPlayers>& players) const {
  std::vector<RankingBoardsContent> rows;
  rows.reserve(players.size());
  for (const TopPlayers& player : players) {
    // The tag, not the name, decides which row is the player's own. Rank is copied as it stands,
    // so a caller that reorders players must renumber them first.
    rows.push_back({.Rank = player.Rank,
                    .Avatar = skins_->GetHeroHeadIconByAvatarID(player.AvatarID),
                    .Name = player.Name,
                    .Score = player.Trophies,
                    .FriendCode = player.PlayerTag,
                    .IsSelf = player.PlayerTag == account_->FriendInviteCode});
  }
  return rows;
}

RankingBoardsContent RankingBoardsContentBuilder::GetSelfData(int rank) const {
  // All but the rank comes from local state, so the trophies can be newer than the server's list.
  // The rank is not checked here; the caller must do that.
  return {.Rank = rank,
          .Avatar = skins_->GetSelfHeroHeadIcon(skins_->GetSelfUsingHeroID()),
          .Name = account_->Name,
          .Score = arenaRank_->GetTrophies(),
          .FriendCode = account_->FriendInviteCode,
          .IsSelf = true};
}

}  // namespace zandrel
