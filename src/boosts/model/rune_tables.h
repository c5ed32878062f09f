// The guild war's runes as shipped, and how they are shown. The match server applies them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"
#include "framework/records/record.h"

namespace zandrel {

// When a rune acts.
enum class RuneRuleType { None, AttributePromotion, FirstRound, EveryRound, DoubleRound };
// Repeats the enumerators by hand, so a new rule has to be entered in both places.
ENUM_NAMES(RuneRuleType, None, AttributePromotion, FirstRound, EveryRound, DoubleRound)

enum class RuneEffectType {
  // The numbers are written out and leave gaps, so an effect can be added, say at 13 or 34,
  // without shifting the others.
  NoEffect = 0,
  AddTeamATK = 10,
  AddTeamHP = 11,
  AddTeamShield = 12,
  AddMana = 30,
  RecoverHP = 31,
  AddShield = 32,
  AddSwitchCard = 33,
  ParalyzeRandomHero = 100,
  LockRandomHero = 101,
  CurseRandomHero = 102,
  CharmRandomHero = 103,
  WeakenCurse = 104,
  EnhanceCurse = 105,
  AddParalysisPosBuff = 200,
  AddBurnPosBuff = 201,
  AddATKDownPosBuff = 202,
  AddATKUpPosBuff = 203,
  AddMagicAttackEnhancePosBuff = 204,
  AddReflectEnhancePosBuff = 205,
  AddLifeStealEnhancePosBuff = 206,
  AddTriggerSkillPosBuff = 207,
  AddBarrierPosBuff = 208,
  AddReduceMagicDamagePosBuff = 250,
  AddHeroAtkBuff = 251,
  AddWeakenHeroAtkBuff = 252,
  AddBurnEnhancePosBuff = 260,
  AddSearingEnhancePosBuff = 261,
};
// Carries names only, so the gaps in the numbers do not matter here, but a new effect still has to
// be added.
ENUM_NAMES(RuneEffectType, NoEffect, AddTeamATK, AddTeamHP, AddTeamShield, AddMana, RecoverHP, AddShield, AddSwitchCard,
           ParalyzeRandomHero, LockRandomHero, CurseRandomHero, CharmRandomHero, WeakenCurse, EnhanceCurse,
           AddParalysisPosBuff, AddBurnPosBuff, AddATKDownPosBuff, AddATKUpPosBuff, AddMagicAttackEnhancePosBuff,
           AddReflectEnhancePosBuff, AddLifeStealEnhancePosBuff, AddTriggerSkillPosBuff, AddBarrierPosBuff,
           AddReduceMagicDamagePosBuff, AddHeroAtkBuff, AddWeakenHeroAtkBuff, AddBurnEnhancePosBuff,
           AddSearingEnhancePosBuff)

struct RuneDefineInfo {
  int RuneID = 0;
  // The type is qualified because the field has the same name and hides it inside the struct. The
  // empty braces give zero, which is None.
  zandrel::RuneRuleType RuneRuleType{};
  // Starts at zero as well, which is NoEffect.
  zandrel::RuneEffectType RuneEffectType{};
  float EffectValue1 = 0;
  float EffectValue2 = 0;
  RECORD(RuneID, RuneRuleType, RuneEffectType, EffectValue1, EffectValue2)
};

// An unknown rune is logged, and reads as an empty row or text.
class RuneDefineTable {
 public:
  // Independent of LoadDefine: a rune may have a row but no texts, or the reverse, and each miss
  // is logged by itself. Until both have run, the lookups find nothing.
  void LoadLocalization(const std::string& folder);
  void LoadDefine(const std::string& folder) { defines_.Load(folder + "/RunesDefine.csv"); }

  const std::vector<RuneDefineInfo>& GetAllRuneDefines() const { return defines_.Rows(); }
  const RuneDefineInfo& GetRuneDefine(int runeId) const;
  // The quoted name only fills the log line of a miss; which text is returned depends on the
  // member read from the result.
  std::string GetRuneDescription(int runeId) const { return TextsOf_(runeId, "RuneDescription").Description; }
  std::string GetRuneSummaryDescription(int runeId) const { return TextsOf_(runeId, "RuneSummaryDescription").Summary; }

 private:
  // Both texts of a rune come from one row of the file, so a missing row empties both.
  struct Texts {
    std::string Description;
    std::string Summary;
  };

  Texts TextsOf_(int runeId, const char* wanted) const;

  DefineTable<RuneDefineInfo, &RuneDefineInfo::RuneID> defines_;
  // By rune id, the same key as defines_.
  std::map<int, Texts> texts_;
};

class RunesSettingTable {
 public:
  Sprite GetRuleTypeIcon(RuneRuleType ruleType) const { return rules_.Get(ruleType); }
  Sprite GetEffectTypeIcon(RuneEffectType effectType) const { return effects_.Get(effectType); }

 private:
  SpriteTable rules_{"boosts/rune_rule_icons",
                     "Cannot find AddSingleRune Rule Type Icon by RuneRuleType. : {0} Use default instead",
                     LogLevelEnum::Fatal};
  SpriteTable effects_{"boosts/rune_effect_icons",
                       "Cannot find AddSingleRune Effect Type Icon by RuneEffectType. : {0} Use default instead",
                       LogLevelEnum::Fatal};
};

// A rune on offer.
struct RuneViewData {
  Sprite RuleTypeIcon;
  Sprite EffectTypeIcon;
  std::string Description;
};

// A rune in a list.
struct RunesPropertyData {
  Sprite RuleTypeIcon;
  Sprite EffectTypeIcon;
  std::string SummaryDescription;
};

// Stores no rune itself: each view call looks up the row for its two types, then the icons for
// these and the text by the same id. The two forms differ in the text alone, full for an offer and
// short for a list.
class RunesParser {
 public:
  const RuneDefineInfo& GetRuneDefineInfo(int runeId) const { return table_->GetRuneDefine(runeId); }
  RuneViewData GetRuneViewData(int runeId) const;
  RunesPropertyData GetPropertyData(int runeId) const;

 private:
  Inject<RuneDefineTable> table_;
  Inject<RunesSettingTable> icons_;
};

}  // namespace zandrel
