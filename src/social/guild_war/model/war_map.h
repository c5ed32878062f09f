// The client's picture of the running season (its state and every area asked for, with its strongholds) and the
// builder that turns it, with the define tables, into what each guild-war screen shows.
#pragma once

#include <string>
#include <vector>

#include "battle/model/guild_badges.h"
#include "battle/model/transit.h"
#include "engine/sprites/sprite.h"
#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/guild/war.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_boards.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_files.h"

namespace zandrel {

class GameDateTimeRegulator;
class HeroParser;
class HeroSkinParser;
class ArcaneSettingTable;
class LocalizationTextDefineModel;
class TimeUnitParser;

struct GuildWarAreaInfo {
  int AreaID = -1;
  bool ReadyToFight = false;  // The guild may fight in this area.
  float OccupancyRate = 0;    // 1: every stronghold is taken.
  std::vector<StrongholdState> StrongholdStates;
  int CurrentBattleCount = 0;
};

class GuildWarMapLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  const GuildWarInfo& GetWarInfo() const { return warInfo_; }
  void RecordGuildWarInfo(GuildWarInfo info) { warInfo_ = std::move(info); }
  // Replaces the area of the same id, or adds it.
  void RecordAreaInfo(GuildWarAreaInfo area);
  // Replaces the stronghold in its area; one not held changes nothing.
  void RecordStrongholdInfo(int areaId, const StrongholdState& state);
  GuildWarAreaInfo GetAreaInfo(int areaId) const;
  StrongholdState GetStrongholdState(int areaId, int strongholdId) const;
  static int GetStrongholdIndex(const std::vector<StrongholdState>& states, int strongholdId);

  bool IsGuildWarRest() const { return warInfo_.WarState == WarStateType::Rest; }
  bool HaveLastSeason() const { return warInfo_.LastAreaID != -1; }
  const std::string& GetCurrentNeedCheckExpiredTime() const { return warInfo_.CurrentPhaseEnd(); }

 private:
  const GuildWarAreaInfo* Find_(int areaId) const;

  GuildWarInfo warInfo_;
  std::vector<GuildWarAreaInfo> areas_;
};

enum class StartBattleButtonState { NotAllowed, StartBattle, Clear, Locked, Closed };
enum class AreaDifficultyLevel { Normal, Hard };

struct EnterStrongholdButtonViewInfo {
  int StrongholdID = -1;
  StrongholdStateType StrongholdState = StrongholdStateType::Lock;
  bool SomeMemberIsBatting = false;
  bool NeedPlayClearAnim = false;
  zandrel::EnterStrongholdData EnterStrongholdData;
};

struct GuildWarAreaViewInfo {
  int AreaID = -1;
  bool ReadyToFight = false;
  std::string DifficultyLevel;
  std::string AreaName;
  Sprite BossIcon;
  Sprite GuildBadge;
  float ProgressRateValue = 0;
  std::string ProgressRateText;
  std::vector<EnterStrongholdButtonViewInfo> StrongholdButtonViewInfos;
  std::string GoToCurrentSeason;
  std::string GoToLastSeason;
  std::string RemainTimeTitle;
  std::string RemainTime;
  bool IsOpenFromCurrentSeason = false;
  bool IsRest = false;
  bool HaveLastSeason = false;
  std::string GroupName;
  std::string BattleCount;
  std::string RewardRule;
  bool IsRewardClaimable = false;
  bool IsProgressRateFull = false;
  bool IsInfiniteStrongHoldActive = false;
  std::string InfiniteStrongHoldText;
};

struct GuildWarAreaInfoViewInfo {
  std::string RuleTab;
  std::string HintTab;
  std::vector<std::string> Rules;
};

struct StrongholdViewInfo {
  std::string EndDate;
  std::string Name;
  std::string ProgressRateValueText;
  std::string RemainTimeText;
  std::string MaxOneBattleDamageText;
  float ProgressRateValue = 0;
  std::string CombatantAmountText;
  std::string BannerView;  // a template
  int LeaderAvatarID = 0;
  zandrel::StrongholdStateType StrongholdStateType = zandrel::StrongholdStateType::Lock;
  bool OpenFromBattleEnd = false;
  bool HasSomeOneBattling = false;
  bool IsCurrentSeasonBattleComplete = false;
  bool HasStrongholdRune = false;
};

struct MonsterArmyViewInfo {
  int HeroID = 0;
  int HeroLevel = 0;
  Sprite AvatarFrame;
  Sprite HeadIcon;
  Sprite SkillIcon;
  bool IsMultiSkill = false;
  std::string LvText;
};

struct GuildWarMonsterArmyInfoViewInfo {
  ArcaneIDType ArcaneID{};
  int ArcaneLevel = 0;
  Sprite ArcaneIcon;
  std::string ArcaneLvText;
  std::vector<MonsterArmyViewInfo> MonsterArmyViewInfos;
  std::vector<std::string> Rules;
};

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
