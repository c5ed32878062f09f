// The tasks that each hero has, and their awards.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The position is what travels, because ClaimIndex is a plain int: claiming Achievement2 sends 2.
// Putting a new entry anywhere but at the end would shift the numbers after it.
enum class ClaimHeroAchievementIndex { StartAchievement, Achievement1, Achievement2, Achievement3 };
ENUM_NAMES(ClaimHeroAchievementIndex, StartAchievement, Achievement1, Achievement2, Achievement3)

struct HeroAchievementInfo {
  int HeroID = 0;
  int HeroLv = 0;
  // The opening task has no step field, since its define is a single task and not a list.
  int StartQuestProgress = 0;
  bool StartQuestCompleted = false;
  // The fields numbered 1 to 3 belong to the lists Achievement1 to Achievement3 of the hero's
  // define. The step tells the place in the list, the progress counts toward that task's
  // TargetCount.
  int QuestStep1 = 0;
  int QuestProgress1 = 0;
  bool QuestCompleted1 = false;
  int QuestStep2 = 0;
  int QuestProgress2 = 0;
  bool QuestCompleted2 = false;
  int QuestStep3 = 0;
  int QuestProgress3 = 0;
  bool QuestCompleted3 = false;
  RECORD(HeroID, HeroLv, StartQuestProgress, StartQuestCompleted, QuestStep1, QuestProgress1, QuestCompleted1,
         QuestStep2, QuestProgress2, QuestCompleted2, QuestStep3, QuestProgress3, QuestCompleted3)
};

using GetHeroAchievementInfoPackage = PlayerRequest;
struct GetHeroAchievementInfoResultPackage {
  std::vector<HeroAchievementInfo> HeroInfo;
  RECORD(HeroInfo)
};
using GetHeroAchievementInfoCommand =
    Command<"GetHeroAchievementInfo", Server::App, GetHeroAchievementInfoPackage, GetHeroAchievementInfoResultPackage>;

// The values are written out, so moving a line doesn't change a number. None is the default of a
// task that was never filled in.
enum class HeroAchievementType {
  None = 0,
  WinBattle = 1,
  SkillActiveTimes = 2,
  Damage = 3,
  Shield = 4,
  Heal = 5,
  Mana = 6,
};
ENUM_NAMES(HeroAchievementType, None, WinBattle, SkillActiveTimes, Damage, Shield, Heal, Mana)

struct HeroAchievementContentDefine {
  HeroAchievementType AchievementType = HeroAchievementType::None;
  // Its unit depends on AchievementType: a number of battles for WinBattle, an amount for Damage
  // or Heal.
  int TargetCount = 0;
  zandrel::AwardDefine AwardDefine;
  RECORD(AchievementType, TargetCount, AwardDefine)
};

// Matched with the player's HeroAchievementInfo by HeroID. The three lists may differ in length,
// so check a step against the list it belongs to.
struct HeroAchievementDefine {
  int HeroID = 0;
  HeroAchievementContentDefine StartDefine;  // the opening task
  std::vector<HeroAchievementContentDefine> Achievement1;
  std::vector<HeroAchievementContentDefine> Achievement2;
  std::vector<HeroAchievementContentDefine> Achievement3;
  RECORD(HeroID, StartDefine, Achievement1, Achievement2, Achievement3)
};

using GetHeroAchievementDefinePackage = PlayerRequest;
struct GetHeroAchievementDefineResultPackage {
  // The namespace is needed because the member bears the name of its type.
  std::vector<zandrel::HeroAchievementDefine> HeroAchievementDefine;
  RECORD(HeroAchievementDefine)
};
using GetHeroAchievementDefineCommand = Command<"GetHeroAchievementDefine", Server::App,
                                                GetHeroAchievementDefinePackage, GetHeroAchievementDefineResultPackage>;

// Ties a hero's rank and level to the tier of tasks that is active; the tasks themselves are in
// HeroAchievementDefine.
struct HeroAchievementRankDefine {
  int HeroRank = 0;
  int ActiveAchievementTier = 0;
  int HeroLv = 0;
  RECORD(HeroRank, ActiveAchievementTier, HeroLv)
};

using GetHeroAchievementActiveDefinePackage = PlayerRequest;
struct GetHeroAchievementActiveDefineResultPackage {
  std::vector<HeroAchievementRankDefine> HeroActiveDefine;
  RECORD(HeroActiveDefine)
};
using GetHeroAchievementActiveDefineCommand =
    Command<"GetHeroAchievementActiveDefine", Server::App, GetHeroAchievementActiveDefinePackage,
            GetHeroAchievementActiveDefineResultPackage>;

struct ClaimHeroAchievementPackage {
  std::string PlayerID;
  int HeroID = 0;
  // Only 0 to 3 name a task. As an int it takes any number, so convert from the enum instead of
  // writing a literal.
  int ClaimIndex = 0;  // a ClaimHeroAchievementIndex
  RECORD(PlayerID, HeroID, ClaimIndex)
};
using ClaimHeroAchievementResultPackage = AppliedAwardsAnswer;
using ClaimHeroAchievementCommand =
    Command<"ClaimHeroAchievement", Server::App, ClaimHeroAchievementPackage, ClaimHeroAchievementResultPackage>;

}  // namespace zandrel
