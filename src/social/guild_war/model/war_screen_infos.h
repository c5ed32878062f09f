// What each guild-war screen shows, as the map's builder makes it: the area map and its strongholds, the area's rules,
// a stronghold's screen and its monster army.
#pragma once

#include <string>
#include <vector>

#include "battle/model/transit.h"
#include "engine/sprites/sprite.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/guild/war.h"

namespace zandrel {

// NotAllowed comes first and so has the value zero: a value-initialised state reads as not
// allowed, never as ready to start. Keep it first when adding states.
enum class StartBattleButtonState { NotAllowed, StartBattle, Clear, Locked, Closed };
enum class AreaDifficultyLevel { Normal, Hard };

// One button of the area map. The presets describe a button nobody has filled: no stronghold (-1),
// locked, no animation due.
struct EnterStrongholdButtonViewInfo {
  int StrongholdID = -1;
  StrongholdStateType StrongholdState = StrongholdStateType::Lock;
  bool SomeMemberIsBatting = false;
  bool NeedPlayClearAnim = false;
  // The type is written with its namespace because the member takes the same name; unqualified,
  // the name would change its meaning inside the struct and the compiler may reject it.
  zandrel::EnterStrongholdData EnterStrongholdData;
};

// Plain data with no checks of its own. Whoever fills it must keep fields that belong together in
// step, such as ProgressRateValue and ProgressRateText, since neither is derived from the other
// here.
struct GuildWarAreaViewInfo {
  int AreaID = -1;
  bool ReadyToFight = false;
  // Held as text, not as an AreaDifficultyLevel.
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
  // Both the type and its preset need the namespace: within the struct the bare name means this
  // member, not the enum.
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
  // The braces value-initialise the ID, so an unfilled record never holds an indeterminate value.
  ArcaneIDType ArcaneID{};
  int ArcaneLevel = 0;
  Sprite ArcaneIcon;
  std::string ArcaneLvText;
  std::vector<MonsterArmyViewInfo> MonsterArmyViewInfos;
  std::vector<std::string> Rules;
};

}  // namespace zandrel
