/*
 * Sorts skill effects into families by number, and turns a side's buff into the icon it is shown
 * under. Each family check names one member of the family and compares blocks, and the checks on a
 * whole skill run such a test over its effects until one passes.
 */
#include "battle/model/effect_kinds.h"

#include <algorithm>
#include <array>

#include "engine/base/checked.h"
#include "heroes/model/hero_details.h"

namespace zandrel {
namespace {

// Integer division by this gives the block of a value: 512 and 547 both give 5, while 600 gives 6.
// A new effect must therefore be numbered inside the block of its family.
constexpr int kFamilySize = 100;

bool IsInFamilyOf(EffectType member, EffectType type) {
  return static_cast<int>(type) / kFamilySize == static_cast<int>(member) / kFamilySize;
}

bool HasAny(const HeroSkillData& skill, bool (*test)(EffectType)) {
  return std::ranges::any_of(skill.SkillEffects, test, &HeroSkillEffectDefine::EffectType);
}

}  // namespace

bool HeroSkillEffectTypeParseTool::CheckIsRevengeSkill(EffectType type) {
  return IsInFamilyOf(EffectType::ConvertRevengeToMagicAttack, type);
}

bool HeroSkillEffectTypeParseTool::CheckIsAura(EffectType type) {
  return IsInFamilyOf(EffectType::AddAuraRiseBattleHeroATK, type);
}

bool HeroSkillEffectTypeParseTool::CheckIsAppendHitEffect(EffectType type) {
  return IsInFamilyOf(EffectType::AppendHitEffectEachRoundBleeding, type);
}

bool HeroSkillEffectTypeParseTool::CheckIsDrawEffect(EffectType type) {
  return IsInFamilyOf(EffectType::DrawEffectAddMana, type);
}

bool HeroSkillEffectTypeParseTool::CheckIsWinStartSkill(EffectType type) {
  return IsInFamilyOf(EffectType::WinStarIncAtk, type);
}

bool HeroSkillEffectTypeParseTool::CheckHasAnyAppendHitEffect(const HeroSkillData& skill) {
  return HasAny(skill, CheckIsAppendHitEffect);
}

bool HeroSkillEffectTypeParseTool::CheckHasAnyAura(const HeroSkillData& skill) { return HasAny(skill, CheckIsAura); }

BuffType BuffTypeConvertTool::GetBuffTypeByTeamType(TeamBuffType type) {
  using enum BuffType;
  // Indexed by the value of TeamBuffType, so the order must follow that enum: TeamBuffProtection
  // is 2 and finds ProtectionShield. A new team buff needs its icon at the same place.
  static constexpr std::array kByTeamBuff = {NoBuff,        BlessHero,      ProtectionShield, ConcentrationMana,
                                             BloodMutation, ConfessionMana, DeBuffWard,       WeakenCurse,
                                             EnhanceCurse,  FortifiedShield};
  // A value past the end of the table shows no icon.
  return HasIndex(kByTeamBuff, type) ? At(kByTeamBuff, type) : NoBuff;
}

}  // namespace zandrel
