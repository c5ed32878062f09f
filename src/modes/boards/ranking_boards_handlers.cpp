/*
 * Runs the personal boards: fetches them, merges the player in at the present trophies, and shows
 * the result with last season's top three and the reward bands. A refresh chains three requests
 * and reports its end once; drawing starts from that callback. Sorting works on a copy, so the
 * stored answer stays as the server sent it. The current and the last season's handler each
 * remember the type last shown, which their buttons use when pressed later.
 */
#include "modes/boards/ranking_boards_handlers.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

bool RefreshRankingBoardsCooldownTool::IsCoolDowning(BoardType type) const {
  // A type that was never started has no entry and counts as free, like one that has run down to
  // 0.
  const auto found = remainSeconds_.find(type);
  return found != remainSeconds_.end() && found->second > 0;
}

void RefreshRankingBoardsCooldownTool::OnUpdate(float deltaTime) {
  // Clamped at 0: with 0.2 seconds left, a step of 0.5 gives 0, not -0.3.
  for (auto& [type, seconds] : remainSeconds_) seconds = std::max(seconds - deltaTime, 0.f);
}

void RefreshRankingBoardsHandler::RefreshWithCoolDown(BoardType type) {
  cooldownTool_.SetCoolDownDuration(static_cast<float>(coolDowns_->Personal));
  // The callback runs before this returns, so it must already be registered; the boards then show
  // the data held.
  if (cooldownTool_.IsCoolDowning(type)) return onEndOfRefreshFlow_();
  Refresh(type);
}

void RefreshRankingBoardsHandler::Refresh(BoardType type) {
  cooldownTool_.SetCoolDownDuration(static_cast<float>(coolDowns_->Personal));
  // Starts with the request, not the answer, so opening the same board again while the calls are
  // under way sends nothing more.
  cooldownTool_.StartCoolDown(type);
  // The calls run one after another: this season, last season, then the novice state. Each end
  // callback is registered before its call starts. The novice state belongs in the chain because
  // NeedAppendSelf and BuildSelfField_ both depend on it.
  getBoard_->RegisterOnEndOfExecuted([this, type] {
    getLastSeasonBoard_->RegisterOnEndOfExecuted([this] {
      isNovice_->RegisterOnEndOfExecuted([this] { onEndOfRefreshFlow_(); });
      isNovice_->Execute();
    });
    getLastSeasonBoard_->Execute(type);
  });
  getBoard_->Execute(type);
}

bool RealTimeSortRankingBuilder::NeedAppendSelf(BoardType type, const std::vector<TopPlayers>& players) const {
  if (type == BoardType::Rookie && !novice_->GetPackage().NovicePlayer) return false;
  if (std::ranges::find(players, account_->FriendInviteCode, &TopPlayers::PlayerTag) != players.end()) return false;
  if (std::ssize(players) < kBoardSize) return true;
  // Reached only with a full board, so back() exists. It is taken as the lowest score, which
  // relies on the list arriving in falling order. With 3000 in last place, a player at 3000 stays
  // out and one at 3001 gets in.
  return arenaRank_->GetTrophies() > players.back().Trophies;
}

SortedRankingBoardsData RealTimeSortRankingBuilder::BuildData(BoardType type) const {
  SortedRankingBoardsData data{.Players = boards_->GetCurrentSeasonTopPlayers(type)};
  std::vector<TopPlayers>& players = data.Players;
  // The player is not added to an empty list, so nobody appears alone on a board that has no
  // answer yet.
  if (players.empty()) return data;
  if (NeedAppendSelf(type, players)) {
    // The rank of -1 is a placeholder that the renumbering below replaces.
    players.push_back({.Rank = -1,
                       .Name = account_->Name,
                       .AvatarID = lobbyHero_->GetCurrentAvatarId(),
                       .Trophies = arenaRank_->GetTrophies(),
                       .PlayerTag = account_->FriendInviteCode});
  }
  auto self = std::ranges::find(players, account_->FriendInviteCode, &TopPlayers::PlayerTag);
  // A player who is not listed leaves the server's order and ranks untouched, and the rank comes
  // from the server too.
  if (self == players.end()) {
    data.SelfRank = boards_->GetSelfCurrentRank(type);
    return data;
  }
  self->Trophies = arenaRank_->GetTrophies();
  // Stable, so ties keep their earlier order and an appended player lands behind equals. Scores of
  // 3200, 3100 and 3000 with the player appended at 3100 become 3200, 3100, player, 3000, which
  // makes SelfRank 3.
  std::ranges::stable_sort(players, std::ranges::greater(), &TopPlayers::Trophies);
  // Cut only after sorting, so that the lowest score drops out rather than the player just
  // appended.
  if (std::ssize(players) > kBoardSize) players.resize(kBoardSize);
  for (int index = 0; index < std::ssize(players); ++index) players[index].Rank = index + 1;
  // Searched again, because the sort moves elements and the old iterator may now point at somebody
  // else.
  self = std::ranges::find(players, account_->FriendInviteCode, &TopPlayers::PlayerTag);
  data.SelfRank =
      self == players.end() ? boards_->GetSelfCurrentRank(type) : static_cast<int>(self - players.begin()) + 1;
  return data;
}

void CurrentSeasonRankingHandler::SetUp() {
  view_->RegisterOnClickTopRankingAwardsButton([this] { OpenRewards_(false); });
}

void CurrentSeasonRankingHandler::OpenRankingBoard(BoardType type) {
  currentBoardType_ = type;
  SortedRankingBoardsData board = sortedBoards_->BuildData(type);
  BuildSelfField_(type, board.SelfRank);
  view_->Show();
  view_->TopList().SetContents(rows_->GetContentData(board.Players));
}

void CurrentSeasonRankingHandler::CloseRankingBoard() {
  view_->TopList().DestroyAllItems();
  view_->Hide();
}

void CurrentSeasonRankingHandler::BuildSelfField_(BoardType type, int ranking) {
  // Tested before the rank, so that a player who is no novice reads the reason instead of a
  // message about not being placed.
  if (type == BoardType::Rookie && !novice_->GetPackage().NovicePlayer) {
    return view_->ActiveNoContentMsg(texts_->GetTextByKey("RankingNotNewbie"));
  }
  // This also catches the -1 that stands for a board without an answer.
  if (ranking < 1 || ranking > kLowestShownRank) {
    return view_->ActiveNoContentMsg(texts_->GetTextByKey("RankingNotReached"));
  }
  view_->ActiveContent(rows_->GetSelfData(ranking));
}

void CurrentSeasonRankingHandler::OpenRewards_(bool isRefetch) {
  getRewards_->RegisterOnEndOfExecuted([this, isRefetch] {
    const bool hasEnded = clock_->GetRemainSecondWithServerTime(rewards_->GetEndTime()) < 1;
    rewardList_->RegisterOnDataIsExpired([this] {
      dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GuildLoginUpdated"});
      OpenRewards_(true);
    });
    // The second argument is true on a first opening, even past the end time. It is false only
    // when a repeated fetch still brings an end time with less than a second left.
    rewardList_->OpenPanel(currentBoardType_, !(isRefetch && hasEnded));
  });
  getRewards_->ExecuteWithTryLoadFileFirst();
}

void LastSeasonRankingHandler::SetUp() {
  list_->RegisterOnClickExitButtonEvent([this] {
    list_->List().DestroyAllItems();
    list_->Hide();
  });
  // The type is read at the click, so the button opens the board that ShowLastSeasonTop3 was last
  // given.
  boardsView_->RegisterOnClickLastRankingBoardButton([this] { OpenPanel_(currentType_); });
}

void LastSeasonRankingHandler::ShowLastSeasonTop3(BoardType type) {
  currentType_ = type;
  const std::vector<TopPlayers>& players = boards_->GetLastSeasonTopPlayers(type);
  // The count is capped by the list's size: with two players the range ends after the second
  // instead of running past the end.
  const std::vector<TopPlayers> topThree(players.begin(),
                                         players.begin() + std::min<std::ptrdiff_t>(std::ssize(players), kTopPlaces));
  boardsView_->SetLastSeasonTopThree(rows_->GetContentData(topThree));
}

void LastSeasonRankingHandler::OpenPanel_(BoardType type) {
  std::vector<RankingBoardsContent> rows = rows_->GetContentData(boards_->GetLastSeasonTopPlayers(type));
  // Asked before the rows are moved into the list below, after which they could no longer tell.
  list_->SetHasNoOneMsgActive(rows.empty());
  list_->Show();
  list_->List().SetContents(std::move(rows));
}

}  // namespace zandrel
