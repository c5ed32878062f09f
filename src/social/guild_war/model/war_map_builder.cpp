/*
 * Turns the recorded season and the define tables into the values that the guild war screens show:
 * texts, icons, rates and button states. The area view is the widest path: it takes one area, adds
 * names and the remaining time, builds a button for each stronghold and works out whether the
 * reward can be claimed. The values are read from the injected models at each call, so a view is
 * only as current as they are. Apart from the log, the one thing written is the record of clear
 * animations already seen. The duplicate checks at the end stand apart from the builder.
 */
#include "social/guild_war/model/war_map_builder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "boosts/model/arcane_tables.h"
#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {

AreaArtistSettingTable::AreaArtistSettingTable()
    : settings_("social/guild_war_areas"), defaultBanner_("social/guild_war/banners/default") {}

std::string AreaArtistSettingTable::GetAreaBannerObject(int areaId) const {
  const Fields* setting = settings_.Find(areaId);
  // A setting that exists but has no banner field is treated like a missing one.
  if (setting && setting->Has("banner")) return setting->String("banner");
  Log(LogLevelEnum::Fatal, Format("Not found AreaArtistSetting AreaBanner. AreaID : {0}", areaId));
  return defaultBanner_;
}

// Takes what follows the first slash, trimmed: "0/30" gives 30, while "30", "0/" and "0/30 wins"
// give none.
std::optional<int> ReadRewardThreshold(std::string_view countText) {
  const size_t slash = countText.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string piece = Trim(countText.substr(slash + 1));
  // The digit test comes first because std::stoi would read "30 wins" as 30 and would throw on
  // text without a number.
  if (piece.empty() || !std::ranges::all_of(piece, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(piece);
}

std::string FormatOccupancyPercent(float rate) {
  // Rounded to three decimals, a half to the even neighbour, and written without trailing zeros.
  const double thousandths = std::nearbyint(static_cast<double>(rate) * 100.0 * 1000.0);
  // For 0.455 there are 45500 thousandths, printed as "45.500" and cut to "45.5"; for 1 the text
  // goes from "100.000" by way of "100." to "100".
  std::string text = Format("{0:0.000}", thousandths / 1000.0);
  // Without a point the closing zeros belong to the number itself, and cutting them would turn
  // "100" into "1".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative rate rounds to minus zero, whose sign must not show.
  return text == "-0" ? "0" : text;
}

// Takes two lookups: the stronghold's define names the team id, and that id finds the team.
MonsterTeamListDefine GuildWarMapBuilder::MonsterTeamOf_(int areaId, int strongholdId) const {
  const StrongholdDefine stronghold = strongholds_->GetStrongholdDefine(areaId, strongholdId);
  Log(LogLevelEnum::Debug, Format("strongholdDefine : {0}", stronghold.MonsterTeamID));
  MonsterTeamListDefine team = monsters_->GetMonsterTeamDefine(stronghold.MonsterTeamID);
  Log(LogLevelEnum::Debug, Format("monsterTeamDefine : {0}", team.MonsterTeamID));
  return team;
}

// The 0 stands for a team without heroes, and the callers hand it on to the skin lookups as it is.
int GuildWarMapBuilder::FirstMonsterHero_(int areaId, int strongholdId) const {
  const MonsterTeamListDefine team = MonsterTeamOf_(areaId, strongholdId);
  return team.Heroes.empty() ? 0 : team.Heroes.front().ID;
}

// In the war the area's own count is used. At rest the current season's view gets
// kTruceBattleCount, the largest int, which meets every threshold. The last season's view at rest
// gets the count of the area that the map's war info names as current, or 0 if the map does not
// hold that area.
int GuildWarMapBuilder::GetBattleCount(const GuildWarAreaInfo& area, bool isOpenFromCurrentSeason) const {
  if (!map_->IsGuildWarRest()) return area.CurrentBattleCount;
  if (isOpenFromCurrentSeason) return kTruceBattleCount;
  return map_->GetAreaInfo(map_->GetWarInfo().CurrentAreaID).CurrentBattleCount;
}

GuildWarAreaViewInfo GuildWarMapBuilder::BuildAreaViewInfo(const GuildWarAreaInfo& area, bool isOpenFromCurrentSeason,
                                                           AreaDifficultyLevel difficulty) const {
  const GuildWarInfo& war = map_->GetWarInfo();
  GuildWarAreaViewInfo info;
  info.AreaID = area.AreaID;
  info.ReadyToFight = area.ReadyToFight;
  info.DifficultyLevel =
      texts_->GetTextByKey(difficulty == AreaDifficultyLevel::Hard ? "DifficultyLevel_Hard" : "DifficultyLevel_Normal");
  info.AreaName = areaMsgs_->GetAreaName(area.AreaID);
  info.GoToCurrentSeason = texts_->GetTextByKey("GuildBattleBackStatus");
  info.GoToLastSeason = texts_->GetTextByKey("GuildBattlePastWar");
  // The last stronghold in the list supplies the boss icon, so the order of StrongholdStates
  // matters. With no strongholds the icon keeps its default.
  if (!area.StrongholdStates.empty()) {
    info.BossIcon = skins_->GetSelfHeroHeadIcon(FirstMonsterHero_(area.AreaID, area.StrongholdStates.back().ID));
  }
  info.GuildBadge = badges_->GetGuildBadge(guilds_->GetSelfGuild().Identity.BadgeID);
  info.ProgressRateValue = area.OccupancyRate;
  info.ProgressRateText =
      texts_->GetTextByKey("GuildBattleOccupancyRate_1", FormatOccupancyPercent(area.OccupancyRate) + "%");
  // The title splits on InBattle just as CurrentPhaseEnd does, so it fits the time shown below; a
  // change to one needs the same change in the other.
  info.RemainTimeTitle = texts_->GetTextByKey(war.WarState == WarStateType::InBattle ? "GuildBattleWarRefresh"
                                                                                     : "GuildBattleTruceRefresh");
  info.RemainTime = GetRemainTime(map_->GetCurrentNeedCheckExpiredTime());
  for (const StrongholdState& state : area.StrongholdStates) {
    info.StrongholdButtonViewInfos.push_back(BuildEnterStrongholdButtonViewInfo_(area, state, isOpenFromCurrentSeason));
  }
  info.IsOpenFromCurrentSeason = isOpenFromCurrentSeason;
  info.IsRest = map_->IsGuildWarRest();
  info.HaveLastSeason = map_->HaveLastSeason();
  // Each season has its own ranking model. A level of -1 means there is no group, and the name
  // stays empty instead of showing the number.
  const int groupLv = isOpenFromCurrentSeason ? groupRanking_->GetGroupLv() : lastGroupRanking_->GetGroupLv();
  info.GroupName = groupLv == -1 ? "" : texts_->GetTextByKey("GuildWarGroupNameLv") + std::to_string(groupLv);
  const int battleCount = GetBattleCount(area, isOpenFromCurrentSeason);
  info.BattleCount = texts_->GetTextByKey("GuildWarAttacksReaches_1", battleCount);
  info.RewardRule = texts_->GetTextByKey("GuildWarRankingRewardRule");
  // The text is fetched again without the count, only to read the limit behind its slash. With a
  // limit of 30, 29 battles are too few and 30 are enough; with no limit, only full occupancy
  // makes the reward claimable.
  const std::optional<int> threshold = ReadRewardThreshold(texts_->GetTextByKey("GuildWarAttacksReaches_1"));
  info.IsProgressRateFull = area.OccupancyRate >= 1.0f;
  info.IsRewardClaimable = info.IsProgressRateFull || (threshold && battleCount >= *threshold);
  info.IsInfiniteStrongHoldActive = false;
  info.InfiniteStrongHoldText = texts_->GetTextByKey("GuildWarInfiniteStrongHold");
  return info;
}

EnterStrongholdButtonViewInfo GuildWarMapBuilder::BuildEnterStrongholdButtonViewInfo_(
    const GuildWarAreaInfo& area, const StrongholdState& state, bool isOpenFromCurrentSeason) const {
  EnterStrongholdButtonViewInfo info;
  // Asked before the record below is made; the other way round, the first build after the clear
  // would already count as seen.
  info.NeedPlayClearAnim = isOpenFromCurrentSeason && !seenAnims_->IsEverSeenInfo(area.AreaID, state.ID);
  // Recording waits for Clear, so that showing a stronghold that is still locked or open does not
  // use up its animation.
  if (info.NeedPlayClearAnim && state.State == StrongholdStateType::Clear) {
    seenAnims_->RecordInfo(area.AreaID, state.ID);
  }
  info.StrongholdID = state.ID;
  info.StrongholdState = state.State;
  info.SomeMemberIsBatting = !state.Combatants.empty();
  // ReadyToFight is read from the map and not from `area`: an area that the map does not hold
  // gives the default, false.
  info.EnterStrongholdData = {.ReadyToFight = map_->GetAreaInfo(area.AreaID).ReadyToFight,
                              .AreaID = area.AreaID,
                              .StrongholdID = state.ID,
                              .IsRest = map_->IsGuildWarRest(),
                              .IsOpenFromCurrentSeason = isOpenFromCurrentSeason};
  return info;
}

StrongholdViewInfo GuildWarMapBuilder::BuildStrongholdViewInfo(int areaId, const StrongholdState& state,
                                                               bool openFromBattleEnd) const {
  const StrongholdDefine define = strongholds_->GetStrongholdDefine(areaId, state.ID);
  StrongholdViewInfo info;
  const int take = define.TakeScore;
  // With 1000 to take, a damage of 300 leaves 700, shown as "700/1000" with a progress of 0.3, and
  // a damage of 1200 leaves 0 with a progress of 1. The inner max keeps the upper bound from
  // falling below 0, which std::clamp does not allow.
  const int remaining = std::clamp(take - state.Damage, 0, std::max(take, 0));
  info.ProgressRateValueText = Format("{0}/{1}", remaining, take);
  // The test for 0 avoids a division by zero; such a stronghold shows no progress.
  info.ProgressRateValue =
      take <= 0 ? 0.f : std::clamp(1.f - static_cast<float>(remaining) / static_cast<float>(take), 0.f, 1.f);
  // The best battle is capped at the score to take: 1500 against 1000 shows 1000.
  info.MaxOneBattleDamageText = texts_->GetTextByKey("StrongholdBattleTroopsInfo",
                                                     std::min(maxDamages_->GetStrongholdMaxBattleDamage(areaId), take));
  info.CombatantAmountText = texts_->GetTextByKey("GuildBattleTeamFight", static_cast<int>(state.Combatants.size()));
  info.EndDate = state.GainEndTime;
  info.RemainTimeText = GetRemainTime(state.GainEndTime);
  info.Name = strongholdMsgs_->GetStrongholdName(state.ID);
  info.BannerView = areaArtists_->GetAreaBannerObject(areaId);
  info.LeaderAvatarID = GetLeaderAvatarID(areaId, state.ID);
  info.StrongholdStateType = state.State;
  info.OpenFromBattleEnd = openFromBattleEnd;
  info.HasSomeOneBattling = !state.Combatants.empty();
  // At rest this stays false, even when the current area is fully taken.
  info.IsCurrentSeasonBattleComplete = IsCurrentSeasonBattleComplete() && !map_->IsGuildWarRest();
  info.HasStrongholdRune =
      !define.StrongholdRuneDefine.SelfRunes.empty() || !define.StrongholdRuneDefine.OpponentRunes.empty();
  return info;
}

GuildWarMonsterArmyInfoViewInfo GuildWarMapBuilder::BuildMonsterArmyInfoViewInfo(int areaId, int strongholdId) const {
  const MonsterTeamListDefine team = MonsterTeamOf_(areaId, strongholdId);
  GuildWarMonsterArmyInfoViewInfo info;
  info.ArcaneID = team.ArcaneID;
  info.ArcaneLevel = team.ArcaneLv;
  info.ArcaneIcon = arcanes_->GetArcaneIconById(team.ArcaneID);
  info.ArcaneLvText = "Lv" + std::to_string(team.ArcaneLv);
  // The rule id comes from the stronghold's message define, not from the monster team.
  info.Rules = rules_->GetWarRules(strongholdMsgs_->GetStrongholdMsgDefineInfo(strongholdId).MsgDefine.RuleID);
  for (const MonsterHero& hero : team.Heroes) {
    const HeroSkillData skill = heroes_->GetHeroSkillData(hero.ID);
    info.MonsterArmyViewInfos.push_back({.HeroID = hero.ID,
                                         .HeroLevel = hero.Lv,
                                         .AvatarFrame = heroes_->GetHeroInfo(hero.ID, HeroTransState::Normal).HeroFrame,
                                         .HeadIcon = skins_->GetSelfHeroHeadIcon(hero.ID),
                                         .SkillIcon = skill.SkillIcon,
                                         .IsMultiSkill = skill.SkillEffects.size() > 1,
                                         .LvText = "Lv" + std::to_string(hero.Lv)});
  }
  return info;
}

std::string GuildWarMapBuilder::GetRemainTime(std::string_view timeLimit) const {
  return timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(timeLimit));
}

// One second left still counts as running: 1 is not expired, 0 and below are.
bool GuildWarMapBuilder::CheckTimeIsExpired(std::string_view timeLimit) const {
  return clock_->GetRemainSecondWithServerTime(timeLimit) < 1;
}

GuildWarAreaInfoViewInfo GuildWarMapBuilder::BuildAreaInfoViewInfo(int areaId) const {
  return {.RuleTab = texts_->GetTextByKey("GuildWarBattleRule"),
          .HintTab = texts_->GetTextByKey("GuildWarSkillRule"),
          .Rules = rules_->GetWarRules(areaMsgs_->GetAreaMsgDefineInfo(areaId).MsgDefine.RuleID)};
}

int GuildWarMapBuilder::GetLeaderAvatarID(int areaId, int strongholdId) const {
  return skins_->GetSelfAvatarID(FirstMonsterHero_(areaId, strongholdId));
}

// If the map does not hold the current area, GetAreaInfo gives a rate of 0 and the answer is
// false.
bool GuildWarMapBuilder::IsCurrentSeasonBattleComplete() const {
  return map_->GetAreaInfo(map_->GetWarInfo().CurrentAreaID).OccupancyRate >= 1.0f;
}

// The first check that matches decides, so their order is part of the rule: a past season is
// Closed even at rest, and rest gives Locked even where the guild may not fight.
StartBattleButtonState GuildWarMapBuilder::GetStartBattleButtonState(const EnterStrongholdData& data) const {
  if (!data.IsOpenFromCurrentSeason) return StartBattleButtonState::Closed;
  if (data.IsRest) return StartBattleButtonState::Locked;
  if (!data.ReadyToFight) return StartBattleButtonState::NotAllowed;
  // Stands before the switch on purpose of order: once the current area is full, a stronghold in
  // Clear gives StartBattle, where the switch would answer Clear.
  if (IsCurrentSeasonBattleComplete()) return StartBattleButtonState::StartBattle;
  switch (map_->GetStrongholdState(data.AreaID, data.StrongholdID).State) {
    case StrongholdStateType::UnLock:
      return StartBattleButtonState::StartBattle;
    case StrongholdStateType::Clear:
      return StartBattleButtonState::Clear;
    case StrongholdStateType::Lock:
      return StartBattleButtonState::Locked;
  }
  // Reached only by a state value outside the three cases, since each of them returns.
  return StartBattleButtonState::Closed;
}

namespace {

// Stops at the first repeat: 3, 5, 3, 5 logs only the 3 and returns true. An empty list has no
// repeat.
bool CheckRepeat(const std::vector<int>& ids, std::string_view message) {
  std::set<int> seen;
  for (int id : ids) {
    // The second member that insert returns is true for an id not met before.
    if (seen.insert(id).second) continue;
    LogWarn(std::string(message) + std::to_string(id));
    return true;
  }
  return false;
}

}  // namespace

bool GuildWarMapTool::CheckStrongholdIsRepeat(const std::vector<int>& ids) {
  return CheckRepeat(ids, "Guild War Area View, StrongholdID Is Repeat Setting, RepeatID : ");
}

bool GuildWarMapTool::CheckAreaIsRepeat(const std::vector<int>& ids) {
  return CheckRepeat(ids, "Guild War Map View, AreaID Is Repeat Setting, RepeatID : ");
}

}  // namespace zandrel
