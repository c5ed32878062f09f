// The guild war's tables, which come from the guild server: strongholds, monster teams, names and rules in the
// player's language, and the highest damage one battle may count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/protocols/guild/war_defines.h"

namespace zandrel {

// The flags every table shares: held in memory, and due for the server.
template <class Define>
class GuildWarDefineTable {
 public:
  static constexpr bool kAutoBind = true;

  bool IsAlreadyRecord() const { return alreadyRecord_; }
  bool NeedReload() const { return needReload_; }
  void SetNeedReload() { needReload_ = true; }
  void RecordDefine(std::vector<Define> defines) {
    defines_ = std::move(defines);
    alreadyRecord_ = true;
    needReload_ = false;
  }
  const std::vector<Define>& GetDefines() const { return defines_; }

 protected:
  std::vector<Define> defines_;

 private:
  bool alreadyRecord_ = false;
  bool needReload_ = false;
};

// The current season's strongholds first, then the last season's.
class GuildWarStrongholdDefineProtocolModel : public GuildWarDefineTable<StrongholdDefine> {
 public:
  // An unknown pair is logged, and gives a new define.
  StrongholdDefine GetStrongholdDefine(int areaId, int strongholdId) const;
  StrongholdDefine GetAnyStrongholdByRank(StrongholdRankType rank) const;
};

class GuildWarMonsterDefineProtocolModel : public GuildWarDefineTable<MonsterTeamListDefine> {
 public:
  MonsterTeamListDefine GetMonsterTeamDefine(int monsterTeamId) const;
};

// A message table's rows carry the language that they were fetched in.
template <class Define>
struct MsgDefineInfo {
  std::string Language;
  Define MsgDefine;
  RECORD(Language, MsgDefine)
};
using AreaMsgDefineInfo = MsgDefineInfo<AreaMsgDefine>;
using StrongholdMsgDefineInfo = MsgDefineInfo<StrongholdMsgDefine>;
using WarRuleMsgDefineInfo = MsgDefineInfo<WarRuleMsgDefine>;

class GetGuildWarAreaMsgDefineProtocolModel : public GuildWarDefineTable<AreaMsgDefineInfo> {
 public:
  AreaMsgDefineInfo GetAreaMsgDefineInfo(int areaId) const;
  std::string GetAreaName(int areaId) const { return GetAreaMsgDefineInfo(areaId).MsgDefine.Name; }
};

class GetGuildWarStrongholdMsgDefineProtocolModel : public GuildWarDefineTable<StrongholdMsgDefineInfo> {
 public:
  StrongholdMsgDefineInfo GetStrongholdMsgDefineInfo(int strongholdId) const;
  std::string GetStrongholdName(int strongholdId) const {
    return GetStrongholdMsgDefineInfo(strongholdId).MsgDefine.Name;
  }
  // Quietly none for a stronghold that the table lacks.
  std::optional<std::string> FindStrongholdName(int strongholdId) const;
};

class GetGuildWarRuleMsgDefineProtocolModel : public GuildWarDefineTable<WarRuleMsgDefineInfo> {
 public:
  WarRuleMsgDefineInfo GetWarRuleMsgDefineInfo(int ruleId) const;
  // One text a rule: the server's text cut at each "#", with \n and line breaks as breaks and \c as a comma.
  std::vector<std::string> GetWarRules(int ruleId) const {
    return SplitWarRules(GetWarRuleMsgDefineInfo(ruleId).MsgDefine.RuleMsg);
  }
  static std::vector<std::string> SplitWarRules(std::string_view ruleMsg);
};

class GetStrongholdMaxBattleDamageDefineProtocolModel : public GuildWarDefineTable<AreaMaxDamageDefine> {
 public:
  static constexpr int kDefaultMaxBattleDamage = 2'000'000;
  // Held only when it names an area; an empty answer stays due for the server.
  void RecordDefine(const GetStrongholdMaxBattleDamageDefineResultPackage& answer);
  int GetStrongholdMaxBattleDamage(int areaId) const;
};

}  // namespace zandrel
