#include "modes/boards/ranking_boards_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "app/model/season_info.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kRemainTimeStep = 1;
constexpr int kSecondsInMinute = 60;

}  // namespace

bool RefreshRankingBoardsCooldownTool::IsCoolDowning(BoardType type) const {
  const auto found = remainSeconds_.find(type);
  return found != remainSeconds_.end() && found->second > 0;
}

void RefreshRankingBoardsCooldownTool::OnUpdate(float deltaTime) {
  for (auto& [type, seconds] : remainSeconds_) seconds = std::max(seconds - deltaTime, 0.f);
}

void RefreshRankingBoardsHandler::RefreshWithCoolDown(BoardType type) {
  cooldownTool_.SetCoolDownDuration(static_cast<float>(coolDowns_->Personal));
  if (cooldownTool_.IsCoolDowning(type)) return onEndOfRefreshFlow_();
  Refresh(type);
}

void RefreshRankingBoardsHandler::Refresh(BoardType type) {
  cooldownTool_.SetCoolDownDuration(static_cast<float>(coolDowns_->Personal));
  cooldownTool_.StartCoolDown(type);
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
  return arenaRank_->GetTrophies() > players.back().Trophies;
}

SortedRankingBoardsData RealTimeSortRankingBuilder::BuildData(BoardType type) const {
  SortedRankingBoardsData data{.Players = boards_->GetCurrentSeasonTopPlayers(type)};
  std::vector<TopPlayers>& players = data.Players;
  if (players.empty()) return data;
  if (NeedAppendSelf(type, players)) {
    players.push_back({.Rank = -1,
                       .Name = account_->Name,
                       .AvatarID = lobbyHero_->GetCurrentAvatarId(),
                       .Trophies = arenaRank_->GetTrophies(),
                       .PlayerTag = account_->FriendInviteCode});
  }
  auto self = std::ranges::find(players, account_->FriendInviteCode, &TopPlayers::PlayerTag);
  if (self == players.end()) {
    data.SelfRank = boards_->GetSelfCurrentRank(type);
    return data;
  }
  self->Trophies = arenaRank_->GetTrophies();
  std::ranges::stable_sort(players, std::ranges::greater(), &TopPlayers::Trophies);
  if (std::ssize(players) > kBoardSize) players.resize(kBoardSize);
  for (int index = 0; index < std::ssize(players); ++index) players[index].Rank = index + 1;
  self = std::ranges::find(players, account_->FriendInviteCode, &TopPlayers::PlayerTag);
  data.SelfRank =
      self == players.end() ? boards_->GetSelfCurrentRank(type) : static_cast<int>(self - players.begin()) + 1;
  return data;
}

void RankingRewardListPresenter::OpenPanel(BoardType type, bool checksExpiry) {
  eventInvoker_.CancelAllInvoke();
  view_->RegisterOnCloseButtonClick({this, &RankingRewardListPresenter::Close_});
  view_->Show();
  view_->SetContent(
      {.Description = defines_->GetDescription(type),
       .RewardViewInfos = parser_->BuildRankingRewardListContentViewInfos(defines_->GetRankingAwardDefines(type))},
      *awards_);
  if (checksExpiry) eventInvoker_.Invoke(this, &RankingRewardListPresenter::CheckExpiry_, kCheckTime);
}

void RankingRewardListPresenter::CheckExpiry_() {
  if (clock_->GetRemainSecondWithServerTime(defines_->GetEndTime()) < 1) return onDataIsExpired_();
  eventInvoker_.Invoke(this, &RankingRewardListPresenter::CheckExpiry_, kCheckTime);
}

void RankingRewardListPresenter::Close_() {
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  view_->Reset();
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
  if (type == BoardType::Rookie && !novice_->GetPackage().NovicePlayer) {
    return view_->ActiveNoContentMsg(texts_->GetTextByKey("RankingNotNewbie"));
  }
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
    rewardList_->OpenPanel(currentBoardType_, !(isRefetch && hasEnded));
  });
  getRewards_->ExecuteWithTryLoadFileFirst();
}

void LastSeasonRankingHandler::SetUp() {
  list_->RegisterOnClickExitButtonEvent([this] {
    list_->List().DestroyAllItems();
    list_->Hide();
  });
  boardsView_->RegisterOnClickLastRankingBoardButton([this] { OpenPanel_(currentType_); });
}

void LastSeasonRankingHandler::ShowLastSeasonTop3(BoardType type) {
  currentType_ = type;
  const std::vector<TopPlayers>& players = boards_->GetLastSeasonTopPlayers(type);
  const std::vector<TopPlayers> topThree(players.begin(),
                                         players.begin() + std::min<std::ptrdiff_t>(std::ssize(players), kTopPlaces));
  boardsView_->SetLastSeasonTopThree(rows_->GetContentData(topThree));
}

void LastSeasonRankingHandler::OpenPanel_(BoardType type) {
  std::vector<RankingBoardsContent> rows = rows_->GetContentData(boards_->GetLastSeasonTopPlayers(type));
  list_->SetHasNoOneMsgActive(rows.empty());
  list_->Show();
  list_->List().SetContents(std::move(rows));
}

void GuildRankingBoardFacade::Open() {
  getBoard_->RegisterOnEndOfExecuted({this, &GuildRankingBoardFacade::OpenBoard_});
  getBoard_->Execute();
}

void GuildRankingBoardFacade::Close() {
  view_->ClearAllSlot();
  view_->Hide();
}

void GuildRankingBoardFacade::OpenBoard_() {
  view_->SetCoolDownTime(texts_->GetTextByKey("RankGuildUpdate", coolDowns_->Guild / kSecondsInMinute));
  std::vector<GuildRankingBoardContent> rows;
  for (const GuildRankingData& guild : board_->GetRankingBoard()) {
    rows.push_back({.Name = guild.Name,
                    .GuildTag = guild.GuildTag,
                    .IsSelfGuild = guildParser_->IsMyGuild(guild.GuildTag),
                    .Rank = guild.Rank,
                    .Badge = badges_->GetGuildBadge(guild.BadgeID),
                    .Trophies = guild.Score});
  }
  view_->ClearAllSlot();
  view_->SetContents(rows);
  view_->Show();
}

void RankingBoardBasePanelFacade::SetUp() {
  view_->RegisterOnSelect([this](SeasonRankingType type) { SwitchPage_(type); });
}

void RankingBoardBasePanelFacade::OpenStartUpPage() {
  isNovice_->RegisterOnEndOfExecuted([this] {
    SwitchPage_(novice_->GetPackage().NovicePlayer ? SeasonRankingType::Rookie : SeasonRankingType::Global);
    view_->Show();
    UpdateRemainTime_();
  });
  isNovice_->Execute();
}

void RankingBoardBasePanelFacade::Close() {
  view_->Hide();
  eventInvoker_.CancelAllInvoke();
}

void RankingBoardBasePanelFacade::SwitchPage_(SeasonRankingType type) {
  view_->Select(type);
  onNeedOpenBoard_(type);
}

// The season's name too, which a new season changes while the panel is open.
void RankingBoardBasePanelFacade::UpdateRemainTime_() {
  eventInvoker_.Invoke(this, &RankingBoardBasePanelFacade::UpdateRemainTime_, kRemainTimeStep);
  view_->SetCurrentSeasonName(season_->GetSeasonName());
  view_->SetCurrentSeasonSubName(season_->GetSeasonSubName());
  view_->SetRemainTime(timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(season_->GetEndTime())));
}

void PersonalRankingBoardsFacade::SetUp() {
  currentSeason_->SetUp();
  lastSeason_->SetUp();
}

void PersonalRankingBoardsFacade::Open(BoardType type) {
  refresh_->RegisterOnEndOfRefreshFlow([this, type] { OpenAfterRefresh_(type); });
  refresh_->RefreshWithCoolDown(type);
}

void PersonalRankingBoardsFacade::OnStartNewSeasonEvent() {
  refresh_->StopCoolDown();
  if (!currentSeason_->CheckRankingBoardIsActive()) return;
  refresh_->RegisterOnEndOfRefreshFlow([this] { OpenAfterRefresh_(BoardType::Local); });
  refresh_->Refresh(BoardType::Local);
}

void PersonalRankingBoardsFacade::RegisterOnClickOpenIdentityEvent(const Callback<const std::string&>& action) {
  currentSeason_->RegisterOnClickIdentityEvent(action);
  lastSeason_->RegisterOnClickIdentityEvent(action);
}

void PersonalRankingBoardsFacade::OnUpdate(float deltaTime) {
  refresh_->OnUpdate(deltaTime);
  currentSeason_->OnUpdate(deltaTime);
}

void PersonalRankingBoardsFacade::OpenAfterRefresh_(BoardType type) {
  currentSeason_->OpenRankingBoard(type);
  lastSeason_->ShowLastSeasonTop3(type);
}

}  // namespace zandrel
