/*
 * Reduces what a row passes on or receives to a single kind, which selects the badge and the way
 * it lands. Both lookups share KindOf and differ only in the fields of the row that they read.
 */
#include "battle/replay/skills/relay_kinds.h"

#include "battle/model/records/round_result.h"

namespace zandrel {
namespace {

using Kind = AppendSkillEffectType;

constexpr std::pair<EffectType, Kind> kKindsOfEffects[] = {
    {EffectType::ComeBackNextRound, Kind::ComeBack},
    {EffectType::PierceAttack, Kind::PierceAttack},
    {EffectType::SwapPokerHand, Kind::SwapHand},
    {EffectType::EnhanceMagicAttack, Kind::EnhanceMagicAttack},
    {EffectType::EnhanceLifeSteal, Kind::EnhanceLifeSteal},
    {EffectType::ReduceMagicAttack, Kind::ReduceMagicAttack},
    {EffectType::PokerSumEnhance, Kind::PokerSumEnhance},
    {EffectType::PhysicalDamageResistance, Kind::PhysicalDamageResistance},
    {EffectType::AddSuitCount, Kind::SuitCountEnhance},
};

Kind KindOf(float attackFactor, const SkillEffect& effect) {
  // An attack factor other than 1 wins over the effect: 1.5 together with PierceAttack gives
  // IncAtk. With a factor of exactly 1 the table decides, and an effect that isn't in it gives
  // NoEffect.
  if (attackFactor != 1) return Kind::IncAtk;
  const auto* found = FindBy(kKindsOfEffects, &std::pair<EffectType, Kind>::first, effect.EffectType);
  return found ? found->second : Kind::NoEffect;
}

}  // namespace

Kind AppendSkillEffectTypeMappings::GetShowEffectType(const RowResult& row) {
  return KindOf(row.RowRelayAtkMulti, row.RowRelaySkill);
}

Kind AppendSkillEffectTypeMappings::GetGiveToNextEffectType(const RowResult& row) {
  return KindOf(row.HeroAttack.RowRelayMulti, row.AppendSkill);
}

}  // namespace zandrel
