// What the guild war loads before its area opens: the six tables, and the season's state with its check.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_files.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/model/war_seen_files.h"
#include "social/guild_war/model/war_state_steps.h"

namespace zandrel {

class CheckLoginDataPagePresenter;
class GetGuildWarAreaMsgDefineQueueCommand;
class GetGuildWarMonsterDefineQueueCommand;
class GetGuildWarRuleMsgDefineQueueCommand;
class GetGuildWarStrongholdDefineQueueCommand;
class GetGuildWarStrongholdMsgDefineQueueCommand;
class GetStrongholdMaxBattleDamageDefineQueueCommand;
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

}  // namespace zandrel
