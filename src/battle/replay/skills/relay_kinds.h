// The kinds of effect that a row's hero passes on to the next row.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

struct RowResult;

enum class AppendSkillEffectType {
  NoEffect = -1,
  IncAtk,
  ComeBack,
  PierceAttack,
  SwapHand,
  EnhanceMagicAttack,
  EnhanceLifeSteal,
  ReduceMagicAttack,
  PokerSumEnhance,
  PhysicalDamageResistance,
  SuitCountEnhance
};
ENUM_NAMES(AppendSkillEffectType, NoEffect, IncAtk, ComeBack, PierceAttack, SwapHand, EnhanceMagicAttack,
           EnhanceLifeSteal, ReduceMagicAttack, PokerSumEnhance, PhysicalDamageResistance, SuitCountEnhance)

struct AppendSkillEffectTypeMappings {
  // What the row passes on, and what it receives.
  static AppendSkillEffectType GetShowEffectType(const RowResult& row);
  static AppendSkillEffectType GetGiveToNextEffectType(const RowResult& row);
};

}  // namespace zandrel
