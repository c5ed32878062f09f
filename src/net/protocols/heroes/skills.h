// The heroes' skills and their effects, with their texts in the requested language.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/effect_type.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Carries two tables that answer two separate commands: the skills, each with its rules for
// firing, and the effects. A skill holds no effect data itself, just ids in its two lists, so a
// reader needs both answers and looks each id up among the effects by `SkillEffectID`. Both
// commands ask with a `LocalizedRequest`, so a change of language calls for asking for both again.
enum class RowPositionRule { AnyRow, FrontRow, MiddleRow, BackRow };
// The macro sees just the names passed to it, so an enumerator added above has to be added here
// too, as with the other `ENUM_NAMES` lists.
ENUM_NAMES(RowPositionRule, AnyRow, FrontRow, MiddleRow, BackRow)

enum class RowBattleResultRule { IgnoreBattleResult, Win, Lose, WinAndLose };
ENUM_NAMES(RowBattleResultRule, IgnoreBattleResult, Win, Lose, WinAndLose)

enum class RoundCountRule { IgnoreRoundCount, OddAndEven };
ENUM_NAMES(RoundCountRule, IgnoreRoundCount, OddAndEven)

enum class PokerSumRule { IgnorePokerSum, GreaterThanNum, LessThanNum, GreaterThanOpponent, LessThanOpponent };
ENUM_NAMES(PokerSumRule, IgnorePokerSum, GreaterThanNum, LessThanNum, GreaterThanOpponent, LessThanOpponent)

// A skill: the rules that must all hold for it to fire, and its effects.
struct HeroSkillDefine {
  int SkillID = 0;
  int IconID = 0;
  // The type is written with its namespace because the field has the same name, and inside the
  // struct the plain name means the field. The four enum rules start at the value that asks for
  // nothing, so one left unset holds no skill back.
  zandrel::RowPositionRule RowPositionRule = zandrel::RowPositionRule::AnyRow;
  zandrel::RowBattleResultRule RowBattleResultRule = zandrel::RowBattleResultRule::IgnoreBattleResult;
  zandrel::RoundCountRule RoundCountRule = zandrel::RoundCountRule::IgnoreRoundCount;
  zandrel::PokerSumRule PokerSumRule = zandrel::PokerSumRule::IgnorePokerSum;
  // The number that `GreaterThanNum` and `LessThanNum` compare with; the two opponent rules
  // compare with the other side instead.
  int PokerSumNum = 0;
  int PokerRankClassRule = 0;
  int PokerSuitRule = 0;
  int PokerSuitCount = 0;
  // The effects of the first branch: under `WinAndLose`, a win picks this list and a loss picks
  // the other.
  std::vector<int> SkillEffectIDs_A;
  std::vector<int> SkillEffectIDs_B;
  std::string SkillName;
  std::string SkillCondition;
  std::string SkillDescription;
  RECORD(SkillID, IconID, RowPositionRule, RowBattleResultRule, RoundCountRule, PokerSumRule, PokerSumNum,
         PokerRankClassRule, PokerSuitRule, PokerSuitCount, SkillEffectIDs_A, SkillEffectIDs_B, SkillName,
         SkillCondition, SkillDescription)

  // Whether the skill has a second branch (lose, or even rounds), whose effects are `SkillEffectIDs_B`.
  bool NeedGetAllSkill() const;
  std::vector<int> GetAllSkillIds() const;
  // Whether a branch has more than one effect.
  bool IsMultiSkill() const;
};

using GetHeroSkillDefinePackage = LocalizedRequest;
struct GetHeroSkillDefineResultPackage {
  std::vector<HeroSkillDefine> Defines;
  RECORD(Defines)
};
using GetHeroSkillDefineCommand =
    Command<"GetHeroSkillDefine", Server::App, GetHeroSkillDefinePackage, GetHeroSkillDefineResultPackage>;

// The categories run from 0 to 16 without a gap, so they can index an array of 17; `None` is -1
// and has to be tested for before any such use.
enum class HeroSkillEffectFilterType {
  None = -1,
  Atk = 0,
  Sup = 1,
  LifeSteal = 2,
  SpecialAbility = 3,
  Control = 4,
  Reflect = 5,
  Shield = 6,
  Heal = 7,
  Curse = 8,
  Burn = 9,
  PosBuff = 10,
  Aura = 11,
  BattleCry = 12,
  Weapon = 13,
  Time = 14,
  WinStar = 15,
  Monster = 16,
};
ENUM_NAMES(HeroSkillEffectFilterType, None, Atk, Sup, LifeSteal, SpecialAbility, Control, Reflect, Shield, Heal, Curse,
           Burn, PosBuff, Aura, BattleCry, Weapon, Time, WinStar, Monster)

struct HeroSkillEffectDefine {
  int SkillEffectID = 0;
  zandrel::EffectType EffectType{};
  std::vector<float> EffectValues;
  std::string DescriptionWithoutValue;
  std::string DescriptionWithValue;
  // Starts at `Atk`, which is 0, and not at `None`, so an effect whose category was never filled
  // in reads as `Atk`.
  HeroSkillEffectFilterType Category = HeroSkillEffectFilterType::Atk;
  RECORD(SkillEffectID, EffectType, EffectValues, DescriptionWithoutValue, DescriptionWithValue, Category)
};

using GetHeroSkillEffectDefinePackage = LocalizedRequest;
struct GetHeroSkillEffectDefineResultPackage {
  std::vector<HeroSkillEffectDefine> Defines;
  RECORD(Defines)
};
using GetHeroSkillEffectDefineCommand = Command<"GetHeroSkillEffectDefine", Server::App,
                                                GetHeroSkillEffectDefinePackage, GetHeroSkillEffectDefineResultPackage>;

}  // namespace zandrel
