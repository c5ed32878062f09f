/*
 * Looks up rows in the war's tables by linear search and cuts the rule texts into separate rules.
 * Most lookups share one helper that logs a miss and returns a default row, so callers get a
 * usable value but cannot tell from it that the row was missing. Results are copies, so they
 * remain valid when a table is recorded anew.
 */
#include "social/guild_war/model/war_define_tables.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

namespace {

// Returns the first match, so the order of the rows decides between duplicates. The log message is
// passed as a callback and is therefore built only on a miss.
template <class Define, class Match>
Define FindOrLog(const std::vector<Define>& defines, Match match, const Callback<>& logMissing) {
  const auto found = std::ranges::find_if(defines, match);
  if (found != defines.end()) return *found;
  logMissing();
  return {};
}

void LogFatal(const std::string& message) { Log(LogLevelEnum::Fatal, message); }

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

StrongholdDefine GuildWarStrongholdDefineProtocolModel::GetStrongholdDefine(int areaId, int strongholdId) const {
  return FindOrLog(
      defines_,
      [&](const StrongholdDefine& define) { return define.AreaID == areaId && define.StrongholdID == strongholdId; },
      [&] { LogFatal(Format("Can't find StrongholdDefine AreaID : {0} StrongholdID : {1}", areaId, strongholdId)); });
}

// Gives the first row of that rank: one of the current season if there is any, otherwise one of
// the last season.
StrongholdDefine GuildWarStrongholdDefineProtocolModel::GetAnyStrongholdByRank(StrongholdRankType rank) const {
  return FindOrLog(
      defines_, [&](const StrongholdDefine& define) { return define.Rank == rank; },
      [&] { LogFatal("Can't find StrongholdDefine by rank. Rank: " + std::string(EnumName(rank))); });
}

MonsterTeamListDefine GuildWarMonsterDefineProtocolModel::GetMonsterTeamDefine(int monsterTeamId) const {
  return FindOrLog(
      defines_, [&](const MonsterTeamListDefine& define) { return define.MonsterTeamID == monsterTeamId; },
      [&] { LogFatal(Format("Can't find MonsterTeamListDefine MonsterTeamID : {0}", monsterTeamId)); });
}

AreaMsgDefineInfo GetGuildWarAreaMsgDefineProtocolModel::GetAreaMsgDefineInfo(int areaId) const {
  return FindOrLog(
      defines_, [&](const AreaMsgDefineInfo& info) { return info.MsgDefine.AreaID == areaId; },
      [&] { LogFatal(Format("Can't find AreaMsgDefine AreaID : {0}", areaId)); });
}

StrongholdMsgDefineInfo GetGuildWarStrongholdMsgDefineProtocolModel::GetStrongholdMsgDefineInfo(
    int strongholdId) const {
  return FindOrLog(
      defines_, [&](const StrongholdMsgDefineInfo& info) { return info.MsgDefine.ID == strongholdId; },
      [&] { LogFatal(Format("Can't find StrongholdMsgDefine StrongholdID : {0}", strongholdId)); });
}

// For callers that must tell a missing stronghold from one with an empty name, which
// GetStrongholdName cannot do.
std::optional<std::string> GetGuildWarStrongholdMsgDefineProtocolModel::FindStrongholdName(int strongholdId) const {
  const auto found = std::ranges::find_if(
      defines_, [&](const StrongholdMsgDefineInfo& info) { return info.MsgDefine.ID == strongholdId; });
  if (found == defines_.end()) return std::nullopt;
  return found->MsgDefine.Name;
}

WarRuleMsgDefineInfo GetGuildWarRuleMsgDefineProtocolModel::GetWarRuleMsgDefineInfo(int ruleId) const {
  return FindOrLog(
      defines_, [&](const WarRuleMsgDefineInfo& info) { return info.MsgDefine.ID == ruleId; },
      [&] { LogFatal(Format("Can't find WarRuleMsgDefine RuleID : {0}", ruleId)); });
}

// Decodes the escapes, then cuts at each "#": "A#B\cC" gives "A" and "B,C". An empty text gives no
// rules, while a trailing "#" gives an empty last rule.
std::vector<std::string> GetGuildWarRuleMsgDefineProtocolModel::SplitWarRules(std::string_view ruleMsg) {
  if (ruleMsg.empty()) return {};
  std::string text(ruleMsg);
  // Tabs become no-break spaces.
  ReplaceAll(text, "\t", "\u00A0");
  // Real breaks take the written form first, so the next step turns both forms into the same
  // single line break.
  ReplaceAll(text, "\n", "\\n");
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\c", ",");
  std::vector<std::string> rules;
  size_t start = 0;
  for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', start)) {
    rules.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last "#", or the whole text when there is none.
  rules.push_back(text.substr(start));
  return rules;
}

void GetStrongholdMaxBattleDamageDefineProtocolModel::RecordDefine(
    const GetStrongholdMaxBattleDamageDefineResultPackage& answer) {
  if (answer.Defines.empty()) {
    defines_.clear();
    // Clearing the rows alone would not cause a new request, as the table may still count as
    // recorded; the mark makes the loading step ask the server again.
    SetNeedReload();
    return;
  }
  // Named with its base because this class's own RecordDefine hides the inherited one; the base
  // version also clears the reload mark.
  GuildWarDefineTable::RecordDefine(answer.Defines);
}

// An area without a row logs an error and gets the default. With one row of area 1 and 500,000,
// area 1 gives 500,000 and area 2 gives 2,000,000; after an empty answer every area gets the
// default.
int GetStrongholdMaxBattleDamageDefineProtocolModel::GetStrongholdMaxBattleDamage(int areaId) const {
  const auto found = std::ranges::find(defines_, areaId, &AreaMaxDamageDefine::AreaID);
  if (found != defines_.end()) return found->MaxBattleDamage;
  LogError(Format("GetStrongholdMaxBattleDamageDefine not found by areaID {0}", areaId));
  return kDefaultMaxBattleDamage;
}

}  // namespace zandrel
