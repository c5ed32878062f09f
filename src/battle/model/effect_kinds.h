// The kinds of buff, aura and hit effect that battle records carry, and the families of skill effects.
#pragma once

#include "framework/records/enum_names.h"
#include "net/protocols/common/effect_type.h"

namespace zandrel {

struct HeroSkillData;

// A buff on one hero slot. Its value is a factor for attack, a count of curses or locked rounds, or a mad hero's row.
enum class SlotBuffType {
  NoBuff,
  BuffIncAtk,
  BuffDecAtk,
  BuffLockSlot,
  BuffBlinded,
  BuffMad,
  BuffCurse,
  BuffParalysis,
  BuffRevenge
};
ENUM_NAMES(SlotBuffType, NoBuff, BuffIncAtk, BuffDecAtk, BuffLockSlot, BuffBlinded, BuffMad, BuffCurse, BuffParalysis,
           BuffRevenge)

// A buff on a whole side.
enum class TeamBuffType {
  NoTeamBuff,
  TeamBuffBless,
  TeamBuffProtection,
  TeamBuffConcentration,
  TeamBuffBloodMutation,
  TeamBuffConfession,
  TeamBuffDeBuffWard,
  TeamBuffWeakenCurse,
  TeamBuffEnhanceCurse,
  TeamBuffFortifiedShield
};
ENUM_NAMES(TeamBuffType, NoTeamBuff, TeamBuffBless, TeamBuffProtection, TeamBuffConcentration, TeamBuffBloodMutation,
           TeamBuffConfession, TeamBuffDeBuffWard, TeamBuffWeakenCurse, TeamBuffEnhanceCurse, TeamBuffFortifiedShield)

// What a hero gives while it is in the hand.
enum class AuraType {
  NoAura,
  AuraRiseBattleHeroAtk,
  AuraWeakenCurseDamage,
  AuraAddSwitchCard,
  AuraAddMana,
  AuraAddHealEnhancePosBuff,
  AuraAddShieldEnhancePosBuff,
  AuraAddHealReducePosBuff,
  AuraAddShieldReducePosBuff,
  AuraAddRevenge,
  AuraAddOppoCurseMaxAtkHero,
  AuraAddOppoCurseMinAtkHero,
  AuraAddOppoCurseRandomHero,
  AuraAddSelfCurseMaxAtkHero,
  AuraAddSelfCurseMinAtkHero,
  AuraAddSelfCurseRandomHero
};
ENUM_NAMES(AuraType, NoAura, AuraRiseBattleHeroAtk, AuraWeakenCurseDamage, AuraAddSwitchCard, AuraAddMana,
           AuraAddHealEnhancePosBuff, AuraAddShieldEnhancePosBuff, AuraAddHealReducePosBuff, AuraAddShieldReducePosBuff,
           AuraAddRevenge, AuraAddOppoCurseMaxAtkHero, AuraAddOppoCurseMinAtkHero, AuraAddOppoCurseRandomHero,
           AuraAddSelfCurseMaxAtkHero, AuraAddSelfCurseMinAtkHero, AuraAddSelfCurseRandomHero)

// The icon under which any buff is shown, whatever record it comes from.
enum class BuffType {
  NoBuff = -1,
  IncAtk = 0,
  DecAtk = 1,
  LockHero = 2,
  BlindedHero = 3,
  BlindPoker = 4,
  LockPoker = 5,
  LockArcane = 6,
  MadHero = 7,
  CurseHero = 8,
  BlessHero = 9,
  LockSwitchPoker = 10,
  ProtectionShield = 11,
  ConcentrationMana = 12,
  Paralysis = 13,
  BloodMutation = 14,
  ConfessionMana = 15,
  DeBuffWard = 16,
  WeakenCurse = 17,
  EnhanceCurse = 18,
  AuraRiseBattleHeroAtk = 19,
  AuraWeakenCurseDamage = 20,
  AuraAddSwitchPokerCard = 21,
  AuraIncMana = 22,
  AuraAddHealEnhancePosBuff = 23,
  AuraAddShieldEnhancePosBuff = 24,
  AuraAddHealReducePosBuff = 25,
  AuraAddShieldReducePosBuff = 26,
  AuraAddOppoCurseMaxAtkHero = 27,
  AuraAddOppoCurseMinAtkHero = 28,
  AuraAddOppoCurseRandomHero = 29,
  AuraAddSelfCurseMaxAtkHero = 30,
  AuraAddSelfCurseMinAtkHero = 31,
  AuraAddSelfCurseRandomHero = 32,
  AuraAddRevenge = 33,
  FortifiedShield = 34,
};
ENUM_NAMES(BuffType, NoBuff, IncAtk, DecAtk, LockHero, BlindedHero, BlindPoker, LockPoker, LockArcane, MadHero,
           CurseHero, BlessHero, LockSwitchPoker, ProtectionShield, ConcentrationMana, Paralysis, BloodMutation,
           ConfessionMana, DeBuffWard, WeakenCurse, EnhanceCurse, AuraRiseBattleHeroAtk, AuraWeakenCurseDamage,
           AuraAddSwitchPokerCard, AuraIncMana, AuraAddHealEnhancePosBuff, AuraAddShieldEnhancePosBuff,
           AuraAddHealReducePosBuff, AuraAddShieldReducePosBuff, AuraAddOppoCurseMaxAtkHero, AuraAddOppoCurseMinAtkHero,
           AuraAddOppoCurseRandomHero, AuraAddSelfCurseMaxAtkHero, AuraAddSelfCurseMinAtkHero,
           AuraAddSelfCurseRandomHero, AuraAddRevenge, FortifiedShield)

// A buff that lies on a row.
enum class PosBuffType {
  NoEffect = 0,
  TriggerSkill = 1,
  ImprisonSkill = 2,
  IncAtk = 10,
  DecAtk = 11,
  Healing = 12,
  Burn = 13,
  MagicAttackEnhance = 20,
  ReflectEnhance = 21,
  LifeStealEnhance = 22,
  PokerSumEnhance = 23,
  HealEnhance = 24,
  ShieldEnhance = 25,
  BurnEnhance = 26,
  SearingEnhance = 27,
  Paralysis = 30,
  Barrier = 31,
  WeakenMagicAttack = 40,
  ReduceMagicDamage = 41,
  HealReduce = 42,
  ShieldReduce = 43,
  ImprisonSkillWhenCardPointHigher = 50,
  ImprisonSkillWhenRankClassHigher = 51,
  CleanseDeBuff = 60,
  CleanseOppoBuff = 61,
  AdditionalSuitCount = 62,
};
ENUM_NAMES(PosBuffType, NoEffect, TriggerSkill, ImprisonSkill, IncAtk, DecAtk, Healing, Burn, MagicAttackEnhance,
           ReflectEnhance, LifeStealEnhance, PokerSumEnhance, HealEnhance, ShieldEnhance, BurnEnhance, SearingEnhance,
           Paralysis, Barrier, WeakenMagicAttack, ReduceMagicDamage, HealReduce, ShieldReduce,
           ImprisonSkillWhenCardPointHigher, ImprisonSkillWhenRankClassHigher, CleanseDeBuff, CleanseOppoBuff,
           AdditionalSuitCount)

// The rows that an aura or a pending position buff aims at.
enum class RowPositionType { None, Front, Middle, Back, All, Random1, Random2 };
ENUM_NAMES(RowPositionType, None, Front, Middle, Back, All, Random1, Random2)

// A lasting effect that a struck hero carries.
enum class HitEffectType {
  NoHitEffect = 0,
  HitEffectEachRoundBleeding = 1,
  HitEffectEachRoundReduceShield = 2,
  HitEffectEachRoundReduceMana = 3,
  HitEffectEachRoundAddCurse = 4,
  HitEffectEnterHandAddParalysis = 100,
  HitEffectEnterHandAddDecAtk = 102,
  HitEffectAddToDeckBackWhenShuffleDeck = 200,
};
ENUM_NAMES(HitEffectType, NoHitEffect, HitEffectEachRoundBleeding, HitEffectEachRoundReduceShield,
           HitEffectEachRoundReduceMana, HitEffectEachRoundAddCurse, HitEffectEnterHandAddParalysis,
           HitEffectEnterHandAddDecAtk, HitEffectAddToDeckBackWhenShuffleDeck)

// The hurt animation that a hit plays.
enum class HurtEffectType {
  Basic,
  EachRoundBleeding,
  EachRoundReduceShield,
  EachRoundReduceMana,
  EachRoundAddCurse,
  EnterHandAddParalysis,
  EnterHandAddDecAtk,
  NextRoundCanNotComeBack
};
ENUM_NAMES(HurtEffectType, Basic, EachRoundBleeding, EachRoundReduceShield, EachRoundReduceMana, EachRoundAddCurse,
           EnterHandAddParalysis, EnterHandAddDecAtk, NextRoundCanNotComeBack)

// A mastery effect that fired at the start of a round.
enum class Category { NoMasteryEffect, CategoryHP, CategoryShield, CategoryMana, CategorySwitchCard, CategoryHeroAtk };
ENUM_NAMES(Category, NoMasteryEffect, CategoryHP, CategoryShield, CategoryMana, CategorySwitchCard, CategoryHeroAtk)

// Which of a skill's two branches is active.
enum class SkillGroup { AGroup, BGroup };
ENUM_NAMES(SkillGroup, AGroup, BGroup)

// Whether a skill made this hero card.
enum class CloneState { Normal, Clone };
ENUM_NAMES(CloneState, Normal, Clone)

// How several values of one kind combine.
enum class CalculateValueType { UseAdd, UseMulti, TakeFirstValue };
ENUM_NAMES(CalculateValueType, UseAdd, UseMulti, TakeFirstValue)

struct HeroSkillEffectTypeParseTool {
  static bool CheckIsRevengeSkill(EffectType type);
  static bool CheckIsAura(EffectType type);
  static bool CheckIsAppendHitEffect(EffectType type);
  static bool CheckIsDrawEffect(EffectType type);
  static bool CheckIsWinStartSkill(EffectType type);
  static bool CheckHasAnyAppendHitEffect(const HeroSkillData& skill);
  static bool CheckHasAnyAura(const HeroSkillData& skill);
};

struct BuffTypeConvertTool {
  static BuffType GetBuffTypeByTeamType(TeamBuffType type);
};

}  // namespace zandrel
