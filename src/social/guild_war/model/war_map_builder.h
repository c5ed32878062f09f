// The builder that turns the map's picture of the season, with the define tables, into what each guild-war screen
// shows; and the banners of the areas.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/model/guild_badges.h"
#include "battle/model/transit.h"
#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_boards.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_screen_infos.h"
#include "social/guild_war/model/war_seen_files.h"

namespace zandrel {

class ArcaneSettingTable;
class GameDateTimeRegulator;
class HeroParser;
class HeroSkinParser;
class LocalizationTextDefineModel;
class TimeUnitParser;

// The banner of each area, in content/data/social/guild_war_areas.xml.
class AreaArtistSettingTable {
 public:
  static constexpr bool kAutoBind = true;
  AreaArtistSettingTable();
  // An area without its own is logged, and gets the default.
  std::string GetAreaBannerObject(int areaId) const;

 private:
  SpriteTable settings_;
  std::string defaultBanner_;
};

// The "/" count of "GuildWarAttacksReaches_1" that makes the ranking reward claimable; none without one.
std::optional<int> ReadRewardThreshold(std::string_view countText);
// A rate of 0.455 reads 45.5.
std::string FormatOccupancyPercent(float rate);

class GuildWarMapBuilder {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kTruceBattleCount = 2'147'483'647;

  GuildWarAreaViewInfo BuildAreaViewInfo(const GuildWarAreaInfo& area, bool isOpenFromCurrentSeason,
                                         AreaDifficultyLevel difficulty) const;
  StrongholdViewInfo BuildStrongholdViewInfo(int areaId, const StrongholdState& state, bool openFromBattleEnd) const;
  GuildWarMonsterArmyInfoViewInfo BuildMonsterArmyInfoViewInfo(int areaId, int strongholdId) const;
  std::string GetRemainTime(std::string_view timeLimit) const;
  bool CheckTimeIsExpired(std::string_view timeLimit) const;
  GuildWarAreaInfoViewInfo BuildAreaInfoViewInfo(int areaId) const;
  int GetLeaderAvatarID(int areaId, int strongholdId) const;
  bool IsCurrentSeasonBattleComplete() const;
  StartBattleButtonState GetStartBattleButtonState(const EnterStrongholdData& data) const;

  // The battles that count for the map's reward: none to count in the current season's truce.
  int GetBattleCount(const GuildWarAreaInfo& area, bool isOpenFromCurrentSeason) const;

 private:
  EnterStrongholdButtonViewInfo BuildEnterStrongholdButtonViewInfo_(const GuildWarAreaInfo& area,
                                                                    const StrongholdState& state,
                                                                    bool isOpenFromCurrentSeason) const;
  MonsterTeamListDefine MonsterTeamOf_(int areaId, int strongholdId) const;
  int FirstMonsterHero_(int areaId, int strongholdId) const;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<HeroParser> heroes_;
  Inject<HeroSkinParser> skins_;
  Inject<GuildWarStrongholdDefineProtocolModel> strongholds_;
  Inject<GuildWarMonsterDefineProtocolModel> monsters_;
  Inject<GetGuildWarAreaMsgDefineProtocolModel> areaMsgs_;
  Inject<GetGuildWarStrongholdMsgDefineProtocolModel> strongholdMsgs_;
  Inject<GetGuildWarRuleMsgDefineProtocolModel> rules_;
  Inject<GetStrongholdMaxBattleDamageDefineProtocolModel> maxDamages_;
  Inject<GetGuildWarGroupRankingProtocolModel> groupRanking_;
  Inject<GetLastSeasonGuildWarGroupRankingProtocolModel> lastGroupRanking_;
  Inject<ArcaneSettingTable> arcanes_;
  Inject<AreaArtistSettingTable> areaArtists_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<GuildWarHaveSeenAnimTxtModel> seenAnims_;
};

// Checks the stronghold ids that an area's view places.
struct GuildWarMapTool {
  static bool CheckStrongholdIsRepeat(const std::vector<int>& ids);
  static bool CheckAreaIsRepeat(const std::vector<int>& ids);
};

}  // namespace zandrel
