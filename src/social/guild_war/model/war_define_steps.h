// The steps that load the guild war's tables. Each is kept in a file under AccountData/Protocol/; a table marked for
// reloading is asked of the server at the next opening of the war.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "net/cached_define.h"
#include "net/protocols/guild/war_defines.h"
#include "social/guild_war/model/war_define_tables.h"

namespace zandrel {

// The six steps: a table in memory ends the step at once, a file in the current language serves next, and a table
// marked for reloading always asks the server.
template <class CommandType, class Item, class Model>
class GuildWarDefineStep : public DefineOfItems<CommandType, Item> {
 protected:
  bool TryLoad_() override {
    if (model_->NeedReload()) return false;
    if (model_->IsAlreadyRecord()) return true;
    return DefineOfItems<CommandType, Item>::TryLoad_();
  }
  void StoreItems_(const std::vector<Item>& items) override { model_->RecordDefine(items); }

  Inject<Model> model_;
};

class GetGuildWarStrongholdDefineQueueCommand
    : public GuildWarDefineStep<GetGuildWarStrongholdDefineCommand, StrongholdDefine,
                                GuildWarStrongholdDefineProtocolModel> {
  std::vector<StrongholdDefine> ItemsOf_(const Result& result) override;
};

class GetGuildWarMonsterDefineQueueCommand
    : public GuildWarDefineStep<GetGuildWarMonsterDefineCommand, MonsterTeamListDefine,
                                GuildWarMonsterDefineProtocolModel> {
  std::vector<MonsterTeamListDefine> ItemsOf_(const Result& result) override { return result.Defines; }
};

// A file fetched in another language is of no use.
template <class CommandType, class Define, class Model>
class GuildWarMsgDefineStep : public GuildWarDefineStep<CommandType, MsgDefineInfo<Define>, Model> {
  using Info = MsgDefineInfo<Define>;
  bool IsUsable_(const std::vector<Info>& items) override { return items.front().Language == this->Language_(); }
  std::vector<Info> ItemsOf_(const typename CommandType::Result& result) override {
    std::vector<Info> items;
    for (const Define& define : result.Defines) items.push_back({this->Language_(), define});
    return items;
  }
};

class GetGuildWarAreaMsgDefineQueueCommand
    : public GuildWarMsgDefineStep<GetGuildWarAreaMsgDefineCommand, AreaMsgDefine,
                                   GetGuildWarAreaMsgDefineProtocolModel> {};
class GetGuildWarStrongholdMsgDefineQueueCommand
    : public GuildWarMsgDefineStep<GetGuildWarStrongholdMsgDefineCommand, StrongholdMsgDefine,
                                   GetGuildWarStrongholdMsgDefineProtocolModel> {};
class GetGuildWarRuleMsgDefineQueueCommand
    : public GuildWarMsgDefineStep<GetGuildWarRuleMsgDefineCommand, WarRuleMsgDefine,
                                   GetGuildWarRuleMsgDefineProtocolModel> {};

class GetStrongholdMaxBattleDamageDefineQueueCommand
    : public DefineOfItems<GetStrongholdMaxBattleDamageDefineCommand, GetStrongholdMaxBattleDamageDefineResultPackage> {
  bool TryLoad_() override;
  std::vector<Result> ItemsOf_(const Result& result) override { return {result}; }
  void StoreItems_(const std::vector<Result>& items) override { model_->RecordDefine(items.front()); }

  Inject<GetStrongholdMaxBattleDamageDefineProtocolModel> model_;
};

}  // namespace zandrel
