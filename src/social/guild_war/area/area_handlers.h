// The area: the season shown and its group's board requested, the cues decided, and the map kept fresh.
#pragma once

#include "app/model/notifications.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/area/season_cue_presenters.h"
#include "social/guild_war/area/season_result_presenters.h"
#include "social/guild_war/model/war_board_steps.h"
#include "social/guild_war/model/war_state_steps.h"

namespace zandrel {

class DialogObserver;
class GuildWarAreaPresenter;

// Requests the area of the season shown and its group's board, decides the cues, and keeps the map fresh.
class GuildWarAreaHandler {
 public:
  // Time from a successful opening to its refresh, counted down by the deltaTime given to
  // OnUpdate.
  static constexpr float kRefreshAreaTime = 60;

  void SetUp();
  // Also the way a refresh and the map's two season buttons reload the map.
  void RequestSeason(bool isCurrentSeason);
  void ClosePanel();
  void OnUpdate(float deltaTime);
  // True from a successful opening until ClosePanel. OnUpdate does not test it itself.
  bool CanUpdate() const { return canUpdate_; }
  GuildWarAreaPresenter& Presenter() { return *presenter_; }
  // Runs after each successful opening, refreshes included, so the action must bear being
  // repeated.
  void RegisterOnOpenSuccess(Callback<> action) { onOpenSuccess_ = std::move(action); }
  void RegisterOnOpenFailed(Callback<> action) { onOpenFailed_ = std::move(action); }
  void RegisterOnTimeIsExpired(Callback<> action) { onTimeIsExpired_ = std::move(action); }

 private:
  // The result is that of the area request; the board's request hands none to its callback.
  void CheckResult_(int result, int areaId, bool isOpenFromCurrentSeason);
  void CheckSeasonResult_(bool isOpenFromCurrentSeason);
  void CheckOpeningCue_();
  void CheckAreaCleared_(bool isOpenFromCurrentSeason);
  void OpenPanelDirectly_(int areaId, bool isOpenFromCurrentSeason);
  void Refresh_();

  Inject<DialogObserver> dialogs_;
  Inject<GuildWarAreaPresenter> presenter_;
  Inject<GuildWarStartRestPresenter> restCue_;
  Inject<GuildWarStartBattlePresenter> battleCue_;
  Inject<GuildWarBattleCompletePresenter> completeCue_;
  Inject<GuildWarSeasonResultPresenter> seasonResult_;
  Inject<GetCurrentSeasonAreaStateQueueCommand> currentArea_;
  Inject<GetLastSeasonAreaStateQueueCommand> lastArea_;
  Inject<GetGuildWarGroupRankingQueueCommand> groupRanking_;
  Inject<GetLastSeasonGuildWarGroupRankingQueueCommand> lastGroupRanking_;
  Inject<GuildWarHaveSeenOpeningTxtModel> seenOpening_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarMapBuilder> builder_;
  // Read in the end callback of getNotifications_, not before.
  Inject<NotifyModel> notifications_;
  Inject<GetNotificationQueueCommand> getNotifications_;
  Inject<DismissNotificationQueueCommand> dismissNotifications_;
  EventInvoker eventInvoker_;
  // The war info as it stood when the season was last requested.
  GuildWarInfo shownWarInfo_;
  // Set just before the map opens; Refresh_ leaves a map of the last season alone.
  bool isShowingCurrentSeason_ = true;
  bool canUpdate_ = false;
  Callback<> onOpenSuccess_;
  Callback<> onOpenFailed_;
  // Called when the player confirms the dialog, not at the moment the time runs out.
  Callback<> onTimeIsExpired_;
};

}  // namespace zandrel
