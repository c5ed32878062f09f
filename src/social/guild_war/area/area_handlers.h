// The guild war's single steps: its define tables, the season's state and its check, the area's requests and cues,
// and the ranking's reward table.
#pragma once

#include "app/model/notifications.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/area/ranking_reward_presenters.h"
#include "social/guild_war/area/season_cue_presenters.h"
#include "social/guild_war/model/war_board_steps.h"
#include "social/guild_war/model/war_state_steps.h"

namespace zandrel {

class CheckLoginDataPagePresenter;
class DialogObserver;
class GetGuildWarAreaMsgDefineQueueCommand;
class GetGuildWarMonsterDefineQueueCommand;
class GetGuildWarRuleMsgDefineQueueCommand;
class GetGuildWarStrongholdDefineQueueCommand;
class GetGuildWarStrongholdMsgDefineQueueCommand;
class GetStrongholdMaxBattleDamageDefineQueueCommand;
class GuildWarAreaPresenter;
class PopUpMessagePresenter;

// Loads the six tables, each from memory, its file or the server; a marked run asks the server for all of them.
class GuildWarDefineHandler {
 public:
  void GetDefine();
  void RegisterOnGetDefineOver(Callback<> action) { onGetDefineOver_ = std::move(action); }

 private:
  void RunStep_(size_t index);

  Inject<GetGuildWarStrongholdDefineQueueCommand> strongholds_;
  Inject<GetGuildWarMonsterDefineQueueCommand> monsters_;
  Inject<GetGuildWarAreaMsgDefineQueueCommand> areaMsgs_;
  Inject<GetGuildWarStrongholdMsgDefineQueueCommand> strongholdMsgs_;
  Inject<GetGuildWarRuleMsgDefineQueueCommand> rules_;
  Inject<GetStrongholdMaxBattleDamageDefineQueueCommand> maxDamages_;
  Inject<GuildWarStrongholdDefineProtocolModel> strongholdModel_;
  Inject<GuildWarMonsterDefineProtocolModel> monsterModel_;
  Inject<GetGuildWarAreaMsgDefineProtocolModel> areaMsgModel_;
  Inject<GetGuildWarStrongholdMsgDefineProtocolModel> strongholdMsgModel_;
  Inject<GetGuildWarRuleMsgDefineProtocolModel> ruleModel_;
  Inject<GetStrongholdMaxBattleDamageDefineProtocolModel> maxDamageModel_;
  Inject<GuildWarHaveSeenAnimTxtModel> seenAnims_;
  Inject<CheckLoginDataPagePresenter> loadingPage_;
  Inject<NeedGetGuildWarDefineTxtModel> needDefine_;
  Callback<> onGetDefineOver_;
};

// Asks the season's state and judges it. An answer whose phase is over reopens the war, a second later, at most five
// times in a row; then it is taken as a refusal.
class GuildWarStateHandler {
 public:
  static constexpr int kMaxExpiredRetries = 5;
  static constexpr float kExpiredRetrySeconds = 1;

  void GetWarStateWithCheckResult();
  void OnlyGetGuildWarState();
  void RegisterOnGetWarStateSuccess(Callback<> action) { onGetWarStateSuccess_ = std::move(action); }
  void RegisterOnGetWarStateFailed(Callback<> action) { onGetWarStateFailed_ = std::move(action); }
  void RegisterOnNeedReloadDefine(Callback<> action) { onNeedReloadDefine_ = std::move(action); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void CheckResult_(int result);
  void Refuse_();

  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GetGuildWarStateQueueCommand> getState_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<NeedGetGuildWarDefineTxtModel> needDefine_;
  EventInvoker eventInvoker_;
  int expiredRetries_ = 0;
  Callback<> onNeedReloadDefine_;
  Callback<> onGetWarStateSuccess_;
  Callback<> onGetWarStateFailed_;
};

// Asks for the reward table each time, and shows it once it has come.
class GuildWarAreaRankingRewardHandler {
 public:
  void OpenPanel();
  void ClosePanel() { presenter_->ClosePanel(); }

 private:
  Inject<GuildWarAreaRankingRewardPresenter> presenter_;
  Inject<GetGuildWarGroupRankingAwardDefineQueueCommand> getAwards_;
};

// Requests the area of the season shown and its group's board, decides the cues, and keeps the map fresh.
class GuildWarAreaHandler {
 public:
  static constexpr float kRefreshAreaTime = 60;

  void SetUp();
  void RequestSeason(bool isCurrentSeason);
  void ClosePanel();
  void OnUpdate(float deltaTime);
  bool CanUpdate() const { return canUpdate_; }
  GuildWarAreaPresenter& Presenter() { return *presenter_; }
  void RegisterOnOpenSuccess(Callback<> action) { onOpenSuccess_ = std::move(action); }
  void RegisterOnOpenFailed(Callback<> action) { onOpenFailed_ = std::move(action); }
  void RegisterOnTimeIsExpired(Callback<> action) { onTimeIsExpired_ = std::move(action); }

 private:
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
  Inject<NotifyModel> notifications_;
  Inject<GetNotificationQueueCommand> getNotifications_;
  Inject<DismissNotificationQueueCommand> dismissNotifications_;
  EventInvoker eventInvoker_;
  GuildWarInfo shownWarInfo_;
  bool isShowingCurrentSeason_ = true;
  bool canUpdate_ = false;
  Callback<> onOpenSuccess_;
  Callback<> onOpenFailed_;
  Callback<> onTimeIsExpired_;
};

}  // namespace zandrel
