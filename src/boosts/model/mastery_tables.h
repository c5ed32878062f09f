// The mastery talents as shipped. Talents come in groups that share one cap of points and open one after another.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/files/sprite_table.h"
#include "framework/records/enum_names.h"

namespace zandrel {

enum class MasteryType { Property, Special };

// The client only labels and totals these; the match server applies them.
enum class MasteryEffectType {
  IncHeroBaseAtk = 0,
  IncTeamHP = 1,
  IncTeamShield = 2,
  IncRow0Atk = 3,
  IncRow1Atk = 4,
  IncRow2Atk = 5,
  InitialPokerMana = 6,
  InitialSwitchCard = 7,
  InitialShield = 8,
  AddShieldAfterBeingStricken = 9,
  AddPokerManaAfterBeingStricken = 10,
  AddAllHeroCardAtkAfterBeingStricken = 11,
  HealWhenStrike = 12,
  SwitchCardWhenStrike = 13,
  DecOppoPokerManaWhenStrike = 14,
  AddPokerManaEachRound = 15,
  AddShieldEachRound = 16,
  HealEachRound = 17,
  EnhanceZeusEmpireHeroes = 18,
  EnhanceEastDomainHeroes = 19,
  EnhanceArthurDynastyHeroes = 20,
  EnhanceOdinHordeHeroes = 21,
  SwitchCardToChargeShield = 22,
  RecoverHPWhenOppoSwitchCard = 23,
  FirstTimeSwitchCardToRecoverHP = 24,
  AddAllHeroCardAtkWhenOppoFirstTimeSwitchCard = 25,
  SearingEnhancePosBuffEachRoundInGuildWar = 26,
  IncCardPointPosBuffEachRoundInGuildWar = 27,
  IncSuitCountPosBuffEachRoundInGuildWar = 28,
  ReduceMagicDamagePosBuffEachRoundInGuildWar = 29,
  RandomLockHeroEachRoundInGuildWar = 30,
  RandomParalyzeHeroEachRoundInGuildWar = 31,
  DecManaEachRoundInGuildWar = 32,
  RandomCurseHeroEachRoundInGuildWar = 33,
  AddSwitchCardEachRoundInGuildWar = 34,
  AddPokerManaEachRoundInGuildWar = 35,
  HealEachRoundInGuildWar = 36,
  AddShieldEachRoundInGuildWar = 37,
  EnhanceMagicAttackPosBuffEachRound = 38,
  EnhanceLifeStealPosBuffEachRound = 39,
  EnhanceReflectPosBuffEachRound = 40,
};
inline constexpr int kMasteryEffectTypeCount = static_cast<int>(MasteryEffectType::EnhanceReflectPosBuffEachRound) + 1;

struct MasteryDefine {
  int GroupID = 0;
  int MasteryIndex = 0;
  zandrel::MasteryType MasteryType{};
  int MaxLv = 0;  // The same for a whole group, and a single digit.
  MasteryEffectType EffectType{};
  RECORD(GroupID, MasteryIndex, MasteryType, MaxLv, EffectType)

  std::vector<float> EffectValues;  // For each point.
};

// What is missing is logged, and reads as zeros or as the empty text.
class MasteryDefineTable {
 public:
  void LoadLocalization(const std::string& folder);
  void LoadDefine(const std::string& folder);
  void AddMasteryDefine(MasteryDefine define) { defines_.Add(std::move(define)); }

  int GetGroupCount() const;
  int GetMemberCount(int groupId) const;
  const MasteryDefine& GetMasteryDefine(int groupId, int masteryIndex) const;
  // As many zeros as the effect has values.
  std::vector<float> GetDefaultMasteryTotalEffectValues(MasteryEffectType effectType) const;

  // The description and the unit take the effect's values as {0}, {1}...
  std::string GetMasteryDescription(MasteryEffectType effectType) const;
  std::string GetMasterySummaryDescription(MasteryEffectType effectType) const;
  std::string GetMasterySummaryUnit(MasteryEffectType effectType) const;

 private:
  struct Texts {
    std::string Description;
    std::string Summary;
    std::string Unit;
  };

  Texts TextsOf_(MasteryEffectType effectType, const char* wanted) const;

  DefineTable<MasteryDefine, &MasteryDefine::EffectType> defines_;
  std::map<int, Texts> texts_;
};

class MasteryIconSettingTable {
 public:
  Sprite GetIconByEffectType(MasteryEffectType effectType) const { return icons_.Get(static_cast<int>(effectType)); }

 private:
  SpriteTable icons_{"boosts/mastery_icons", "Cannot find Mastery Icon by Id.", LogLevelEnum::Fatal};
};

}  // namespace zandrel
