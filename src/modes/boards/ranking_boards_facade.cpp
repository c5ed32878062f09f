/*
 * Joins the parts of the ranking panel: the frame with its tabs, the guild board and the personal
 * boards. Opening follows one pattern: register an end callback, start the request or refresh, and
 * draw from the models when the callback runs. The frame opens no board itself but reports the
 * chosen tab through onNeedOpenBoard_, which is registered from outside. The OnUpdate calls drive
 * the countdown and the refresh cool-downs, so they have to keep coming while the panel is in use.
 */
#include "modes/boards/ranking_boards_facade.h"

#include "app/model/game_clock.h"
#include "app/model/season_info.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "modes/boards/board_views.h"
#include "modes/boards/ranking_boards_handlers.h"

namespace zandrel {
namespace {

constexpr float kRemainTimeStep = 1;
constexpr int kSecondsInMinute = 60;

}  // namespace

void GuildRankingBoardFacade::Open() {
  // Registered first, because within the cool-down Execute calls back at once.
  getBoard_->RegisterOnEndOfExecuted({this, &GuildRankingBoardFacade::OpenBoard_});
  getBoard_->Execute();
}

void GuildRankingBoardFacade::Close() {
  view_->ClearAllSlot();
  view_->Hide();
}

void GuildRankingBoardFacade::RegisterOnClickGuildEvent(Callback<const std::string&> action) {
  view_->RegisterOnClickContentEvent(std::move(action));
}

void GuildRankingBoardFacade::OpenBoard_() {
  // Integer division gives whole minutes: the default 1800 seconds read as 30, and 1830 would too.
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
    // The page is chosen before Show, so the frame appears with the right tab already selected.
    SwitchPage_(novice_->GetPackage().NovicePlayer ? SeasonRankingType::Rookie : SeasonRankingType::Global);
    view_->Show();
    UpdateRemainTime_();
  });
  isNovice_->Execute();
}

void RankingBoardBasePanelFacade::Close() {
  view_->Hide();
  // The countdown books its own next run, so hiding the view alone would leave it going.
  eventInvoker_.CancelAllInvoke();
}

void RankingBoardBasePanelFacade::RegisterOnClickExitButtonEvent(Callback<> action) {
  view_->RegisterOnClickExitButtonEvent(std::move(action));
}

void RankingBoardBasePanelFacade::SwitchPage_(SeasonRankingType type) {
  view_->Select(type);
  // Opening goes through the callback for the start-up page as well, where the player has pressed
  // no tab.
  onNeedOpenBoard_(type);
}

// The season's name too, which a new season changes while the panel is open.
void RankingBoardBasePanelFacade::UpdateRemainTime_() {
  // Each run books the next one a second ahead, until Close cancels it. The season is read afresh
  // every time, so a changed end time is picked up too.
  eventInvoker_.Invoke(this, &RankingBoardBasePanelFacade::UpdateRemainTime_, kRemainTimeStep);
  view_->SetCurrentSeasonName(season_->GetSeasonName());
  view_->SetCurrentSeasonSubName(season_->GetSeasonSubName());
  view_->SetRemainTime(timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(season_->GetEndTime())));
}

PersonalRankingBoardsFacade::PersonalRankingBoardsFacade() = default;

void PersonalRankingBoardsFacade::SetUp() {
  currentSeason_->SetUp();
  lastSeason_->SetUp();
}

void PersonalRankingBoardsFacade::Open(BoardType type) {
  // Must come before the refresh, which calls back at once when the board is still cooling down.
  // The type is captured so that the drawing matches the board asked for.
  refresh_->RegisterOnEndOfRefreshFlow([this, type] { OpenAfterRefresh_(type); });
  refresh_->RefreshWithCoolDown(type);
}

void PersonalRankingBoardsFacade::Close() { currentSeason_->CloseRankingBoard(); }

void PersonalRankingBoardsFacade::OnStartNewSeasonEvent() {
  // Done before the visibility check, so that a closed panel also drops its cool-downs and does
  // not reopen on the old season's boards.
  refresh_->StopCoolDown();
  if (!currentSeason_->CheckRankingBoardIsActive()) return;
  refresh_->RegisterOnEndOfRefreshFlow([this] { OpenAfterRefresh_(BoardType::Local); });
  // Refresh sends without asking the cool-down and starts a new one for the local board.
  refresh_->Refresh(BoardType::Local);
}

void PersonalRankingBoardsFacade::DirectToRankingAwardPanel() { currentSeason_->DirectToRankingAwardPanel(); }

void PersonalRankingBoardsFacade::RegisterOnClickOpenIdentityEvent(const Callback<const std::string&>& action) {
  currentSeason_->RegisterOnClickIdentityEvent(action);
  lastSeason_->RegisterOnClickIdentityEvent(action);
}

void PersonalRankingBoardsFacade::OnUpdate(float deltaTime) {
  refresh_->OnUpdate(deltaTime);
  currentSeason_->OnUpdate(deltaTime);
}

void PersonalRankingBoardsFacade::OpenAfterRefresh_(BoardType type) {
  // Both handlers get the same type, so last season's top three and its full list belong to the
  // board on show.
  currentSeason_->OpenRankingBoard(type);
  lastSeason_->ShowLastSeasonTop3(type);
}

}  // namespace zandrel
