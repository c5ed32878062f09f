/*
 * Runs the area screen from request to refresh. A season is requested as two chained calls, first
 * its area and then its group's board, and the reply decides the cues and opens the map through
 * the presenter. A successful opening queues a refresh, which requests the current season again
 * and so comes back to the same opening. The war info in the map model is shared by these steps.
 * SetUp has to run before the first request, and OnUpdate has to be called for refreshes,
 * countdown and cues to advance.
 */
#include "social/guild_war/area/area_handlers.h"
#include "social/guild_war/area/area_map_presenter.h"
#include "social/guild_war/area/area_map_views.h"

#include <algorithm>

#include "app/model/notifications.h"
#include "decks/model/cooling_decks.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/war.h"
#include "social/guild_war/boards/ranking_facade.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

void GuildWarAreaHandler::SetUp() {
  seasonResult_->SetUp();
  // The opening cue waits for the season result to be closed, so the two are not started together.
  seasonResult_->RegisterOnCloseAction([this] { CheckOpeningCue_(); });
}

void GuildWarAreaHandler::RequestSeason(bool isCurrentSeason) {
  // A copy, not a reference: the area to open is taken from it once both replies are in, whatever
  // they have changed in the map model.
  shownWarInfo_ = map_->GetWarInfo();
  if (isCurrentSeason) {
    currentArea_->Execute([this](int result) {
      groupRanking_->Execute([this, result] { CheckResult_(result, shownWarInfo_.CurrentAreaID, true); });
    });
  } else {
    lastArea_->Execute([this](int result) {
      lastGroupRanking_->Execute([this, result] { CheckResult_(result, shownWarInfo_.LastAreaID, false); });
    });
  }
}

void GuildWarAreaHandler::CheckResult_(int result, int areaId, bool isOpenFromCurrentSeason) {
  if (result != CallResult::kSuccess) {
    // Being in no guild has its own text; every other failure code shares the second one.
    dialogs_->ShowPopMsgDialog(
        {.UseMsgKey = true,
         .Content = result == GuildWarStateResult::kNotInGuild ? "GuildYouNotInTheGuild" : "WarStateGuildNotExist"});
    return onOpenFailed_();
  }
  CheckSeasonResult_(isOpenFromCurrentSeason);
  CheckAreaCleared_(isOpenFromCurrentSeason);
  OpenPanelDirectly_(areaId, isOpenFromCurrentSeason);
}

void GuildWarAreaHandler::CheckSeasonResult_(bool isOpenFromCurrentSeason) {
  // The callback must be in place before Execute below. CheckResult_ does not wait for it and goes
  // on to open the map.
  getNotifications_->RegisterOnEndOfExecuted([this, isOpenFromCurrentSeason] {
    const std::vector<NotifyData> ends = notifications_->GetGuildSeasonEndNotifies();
    if (ends.empty()) return CheckOpeningCue_();
    // All season-end notifications are dismissed, including those that name another season, so an
    // old one does not come up at the next opening.
    dismissNotifications_->Send(EpochsOf(ends));
    // With SeasonID 12, a map opened on the current season looks for a notification naming 11, and
    // one opened on the last season looks for 12.
    const int target = map_->GetWarInfo().SeasonID - (isOpenFromCurrentSeason ? 1 : 0);
    const bool namesTarget = std::ranges::any_of(ends, [target](const NotifyData& notify) {
      // The season is the second message, compared as text; the size test keeps shorter
      // notifications from being read past their end.
      return notify.Messages.size() > 1 && notify.Messages[1] == std::to_string(target);
    });
    if (!namesTarget) return CheckOpeningCue_();
    if (!isOpenFromCurrentSeason) return seasonResult_->Open();
    // Opening the current season has fetched only the current group's board, so the last one is
    // fetched before the result shows. The last-season path has it already.
    lastGroupRanking_->Execute([this] { seasonResult_->Open(); });
  });
  getNotifications_->Execute();
}

void GuildWarAreaHandler::CheckOpeningCue_() {
  const GuildWarInfo& war = map_->GetWarInfo();
  if (seenOpening_->IsDifferentSeason(war.SeasonID)) seenOpening_->ClearInfo();
  const bool isRest = war.WarState == WarStateType::Rest;
  // Battle and rest are recorded apart, so one season can show each cue once. Any state other than
  // Rest counts as battle.
  if (seenOpening_->IsEverSeenInfo(war.SeasonID, isRest)) return;
  isRest ? restCue_->OpenPanel() : battleCue_->OpenPanel();
  seenOpening_->RecordInfo(war.SeasonID, isRest);
}

void GuildWarAreaHandler::CheckAreaCleared_(bool isOpenFromCurrentSeason) {
  if (!isOpenFromCurrentSeason || !builder_->IsCurrentSeasonBattleComplete()) return;
  if (seenComplete_->IsEverSeenInfo(map_->GetWarInfo().SeasonID)) return;
  completeCue_->DelayOpenPanel();
}

void GuildWarAreaHandler::OpenPanelDirectly_(int areaId, bool isOpenFromCurrentSeason) {
  // Drops the refresh left by the previous opening; otherwise switching seasons by hand would
  // leave two running.
  eventInvoker_.CancelAllInvoke();
  // Both callbacks are set before OpenPanel, which can call either of them before it returns: the
  // time may already be over, or no view may match.
  presenter_->RegisterOnTimeIsExpired([this] {
    dialogs_->ShowSimpleDialog(
        {.UseMsgKey = true, .Content = "GuildBattleAreaRefresh", .OnClickConfirm = [this] { onTimeIsExpired_(); }});
  });
  presenter_->RegisterOnCannotFindAreaView([this] {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "OnCannotFindAreaView"});
    ClosePanel();
  });
  for (GuildWarAreaView* view : presenter_->AreaViews()) {
    view->RegisterOnGoToCurrentSeasonButtonClick([this] { RequestSeason(true); });
    view->RegisterOnGoToLastSeasonButtonClick([this] { RequestSeason(false); });
  }
  // Hides the previous map first, as the other season's area may belong to another view.
  presenter_->ClosePanel();
  isShowingCurrentSeason_ = isOpenFromCurrentSeason;
  // No map of the area: the opening has failed, and nothing refreshes or plays.
  if (!presenter_->OpenPanel(areaId, isOpenFromCurrentSeason)) return onOpenFailed_();
  onOpenSuccess_();
  canUpdate_ = true;
  eventInvoker_.Invoke(this, &GuildWarAreaHandler::Refresh_, kRefreshAreaTime);
}

void GuildWarAreaHandler::Refresh_() {
  // Returning here queues nothing, so refreshing stops until the map is opened again.
  if (!isShowingCurrentSeason_ || map_->GetWarInfo().WarState != WarStateType::InBattle) return;
  RequestSeason(true);
}

void GuildWarAreaHandler::ClosePanel() {
  canUpdate_ = false;
  eventInvoker_.CancelAllInvoke();
  presenter_->ClosePanel();
  restCue_->ClosePanel();
  battleCue_->ClosePanel();
}

void GuildWarAreaHandler::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
  restCue_->OnUpdate(deltaTime);
  battleCue_->OnUpdate(deltaTime);
  completeCue_->OnUpdate(deltaTime);
}

}  // namespace zandrel
