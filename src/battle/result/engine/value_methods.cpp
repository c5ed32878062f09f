/*
 * Binds a row's skill effects to the changes they make in one player's battle values. Each
 * constructor registers handlers by effect type: some change a value as soon as the effect
 * arrives, while others only store its factor until a phase method applies it. The classes hold
 * little state of their own and work through the shared MethodHelper, whose calculators and player
 * data they change together. A phase method therefore has to run after the row's effects have been
 * delivered, or it finds no factors.
 */
#include "battle/result/engine/value_methods.h"

#include <algorithm>
#include <cmath>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

using Effect = EffectType;
using Info = BattleResultInfoType;

// Each factor adds a term of its own: an attack of 200 with factors 0.25 and 0.5 adds 50 and 100.
// With no factors it returns before ShowAtOnce, so a value that no effect touched isn't shown.
void AddSharesOf(float atkValue, const std::vector<float>& factors, TermCalculator& value) {
  if (factors.empty()) return;
  for (float factor : factors) value.AddMulti(atkValue, factor);
  value.ShowAtOnce();
}

}  // namespace

// These effects need no later phase, so each handler acts on arrival. Both attack changes use the
// same call, and the ValueState tells a rise from a fall, not the sign of the factor.
BasicMethod::BasicMethod(MethodHelper& helper) : MethodBase(helper) {
  On_(Effect::IncAtk, [this](float factor) { helper_.Physical.BasicMultiMultiplyAtk(factor, ValueState::Increase); });
  On_(Effect::DecAtk, [this](float factor) { helper_.Physical.BasicMultiMultiplyAtk(factor, ValueState::Decrease); });
  On_(Effect::AddShield, {&helper_, &MethodHelper::CanEnhanceAddShield});
  On_(Effect::Healing, {&helper_, &MethodHelper::CanEnhanceAddHealing});
  On_(Effect::MagicAttack, {&helper_.Magic.Attack, &TermCalculator::AddFixed});
  On_(Effect::LifeSteal, {&helper_.LifeSteal.Attack, &TermCalculator::AddFixed});
  On_(Effect::IncPokerMana, {&helper_, &MethodHelper::BasicIncAdditionPokerMana});
  On_(Effect::DecPokerMana, {&helper_, &MethodHelper::BasicDecAdditionPokerMana});
  // Only a flag on this player's record is set; the handler itself changes no magic value.
  On_(Effect::WeakenOppoMagicAttack, [this](float) {
    helper_.Self.RowActiveSkillRecord.IsWeakenAttackEffectActive = true;
    helper_.SilenceIncreaseSound();
  });
}

// The factors wait here because the shields they multiply are read only when the bash is
// calculated.
ShieldBashMethod::ShieldBashMethod(MethodHelper& helper) : MethodBase(helper) {
  Record_(Effect::ShieldBash, useSelfShieldBashFactors_);
  Record_(Effect::OppoShieldToSelfAppendAtk, useEnemyShieldBashFactors_);
}

bool ShieldBashMethod::CanShieldBash() const {
  return !useSelfShieldBashFactors_.empty() || !useEnemyShieldBashFactors_.empty();
}

// Reads the shields' targets, so changes that are not yet shown already count. With an own shield
// of 300 at 0.5 and an enemy shield of 200 at 0.25, the additions are 150 and 50. The total has to
// be calculated after both loops, or it would miss them.
void ShieldBashMethod::CalculateShieldBashValue() {
  PhysicalAtkCalculator& attack = helper_.Physical;
  for (float factor : useSelfShieldBashFactors_) attack.BasicAddAdditionAtk(factor * helper_.Self.Shield.GetTarget());
  for (float factor : useEnemyShieldBashFactors_) attack.BasicAddAdditionAtk(factor * helper_.Enemy.Shield.GetTarget());
  attack.CalculateTotalGeneralAtk();
  helper_.PlayIncreaseSound();
}

TransValueToManaMethod::TransValueToManaMethod(MethodHelper& helper) : MethodBase(helper) {
  Record_(Effect::HPToMana, transSelfHpPercentages_);
  Record_(Effect::ShieldToMana, transSelfShieldPercentages_);
  Record_(Effect::OppoHPToMana, transEnemyHpPercentages_);
  Record_(Effect::OppoShieldToMana, transEnemyShieldPercentages_);
}

// All four conversions start from the row's initial values, so neither their order nor an earlier
// change in the row alters the amounts. The mana goes to this player in each case, whoever pays.
void TransValueToManaMethod::StartTransValueToMana() {
  const RowInitialData& self = helper_.Self.RowInitialData;
  const RowInitialData& enemy = helper_.Enemy.RowInitialData;
  Convert_(transSelfHpPercentages_, self.Hp, helper_.SelfType, BuffNumberType::HpToSelfMana,
           [this](float amount) { helper_.OnlyDecreaseHp(amount, /*canBeDead=*/true); });
  Convert_(transSelfShieldPercentages_, self.Shield, helper_.SelfType, BuffNumberType::ShieldToSelfMana,
           [this](float amount) { helper_.AddValue(Info::Shield, -amount); });
  // The enemy's life is not touched here: the loss is passed on through the callback, whereas the
  // enemy's shield below is lowered directly.
  Convert_(transEnemyHpPercentages_, enemy.Hp, helper_.EnemyType, BuffNumberType::HpToOpponentMana,
           [this](float amount) { OnTransEnemyHpToMana(helper_.SelfType, amount); });
  Convert_(transEnemyShieldPercentages_, enemy.Shield, helper_.EnemyType, BuffNumberType::ShieldToOpponentMana,
           [this](float amount) { helper_.Enemy.Shield.AddTarget(-amount); });
}

// The payer decides which unit size applies. With a base of 950, a share of 0.5 and a unit of 100,
// 475 gives 4 units: 400 is taken, the remaining 75 stays with the payer, and mana rises by 4
// times the factor.
void TransValueToManaMethod::Convert_(const Factors& percentages, float base, PlayerType payer, BuffNumberType number,
                                      const Callback<float>& take) {
  if (percentages.empty()) return;
  const RoundBattleResultSetting& setting = helper_.Setting;
  const auto unit = static_cast<float>(payer == helper_.SelfType ? setting.SelfValueConvertToManaUnit
                                                                 : setting.EnemyValueConvertToManaUnit);
  const float units = Truncate(base * Sum_(percentages) / unit);
  take(unit * units);
  helper_.BasicIncAdditionPokerMana(units * static_cast<float>(setting.ValueConvertToManaFactor));
  // Reported as a negative number because the payer loses it. If the share is less than one unit,
  // the amount taken, the mana and this number are all zero, but the calls are still made.
  helper_.Sinks.OnNumber({.Player = payer, .Type = number, .Value = ToInt(-unit * units)});
}

AbsorbTransformationMethod::AbsorbTransformationMethod(MethodHelper& helper)
    : MethodBase(helper),
      toHp_(helper.Self, Info::AbsorbToHp, helper.Self.RowSkillDetailInfo.AbsorbToHpDetail),
      toShield_(helper.Self, Info::AbsorbToShield, helper.Self.RowSkillDetailInfo.AbsorbToShieldDetail) {
  Absorb_(Effect::DamageToHeal, transToHpFactors_, toHp_);
  Absorb_(Effect::DamageToShield, transToShieldFactors_, toShield_);
}

// Stores no factor, so a barrier alone leaves StartTransformation with nothing to pay out.
void AbsorbTransformationMethod::OnlyAbsorb() {
  helper_.Self.RowActiveSkillRecord.IsAbsorbActive = true;
  helper_.PlayIncreaseSound();
}

// Gathers the shares of an attack; StartTransformation pays them out and so has to come later.
void AbsorbTransformationMethod::CalculatePercentAbsorbValue(float atkValue) {
  CalculateTransValue_(atkValue, transToHpFactors_, toHp_);
  CalculateTransValue_(atkValue, transToShieldFactors_, toShield_);
}

// Reads the current values and not the targets, so the gathered shares must have reached their
// current values first. The factor lists serve only as a test of whether such an effect was
// active.
void AbsorbTransformationMethod::StartTransformation() {
  const RowTweenInfo& row = helper_.Self.RowTweenInfo;
  if (!transToHpFactors_.empty()) helper_.CanEnhanceAddHealing(row.AbsorbToHp.GetCurrent());
  if (!transToShieldFactors_.empty()) helper_.CanEnhanceAddShield(row.AbsorbToShield.GetCurrent());
}

// The handler keeps references to this object's list and calculator, so the object must stay at
// its address as long as the handler can run.
void AbsorbTransformationMethod::Absorb_(EffectType type, Factors& factors, TermCalculator& value) {
  On_(type, [this, &factors, &value](float factor) {
    helper_.Self.RowActiveSkillRecord.IsAbsorbActive = true;
    value.MarkForDisplay();
    factors.push_back(factor);
  });
}

void AbsorbTransformationMethod::CalculateTransValue_(float atkValue, const Factors& factors, TermCalculator& value) {
  if (factors.empty()) return;
  for (float factor : factors) value.AddExactMulti(atkValue, factor);
  value.ShowAtOnce();
}

// Apart from piercing, these effects change no value here; their handlers only silence the
// increase sound.
SpecialMethod::SpecialMethod(MethodHelper& helper) : MethodBase(helper) {
  On_({Effect::Imprison, Effect::CopySkill, Effect::ComeBackNextRound, Effect::SwapPokerHand,
       Effect::CopySkillFromOppoRow, Effect::CopySkillFromSelfRemain, Effect::CopySkillFromSelfAssigned,
       Effect::CloneHeroToSelfDeck, Effect::CloneNoSkillHeroToOppoDeck},
      [this](float) { helper_.SilenceIncreaseSound(); });
  On_(Effect::PierceAttack, [this](float) { PierceSkill(); });
}

// Also callable without an effect, for piercing that comes from elsewhere.
void SpecialMethod::PierceSkill() {
  helper_.Self.HasPierceEffect = true;
  helper_.SilenceIncreaseSound();
}

// Effects aimed at another row leave this row's values alone, so only the sound is dealt with.
RelayMethod::RelayMethod(MethodHelper& helper) : MethodBase(helper) {
  On_({Effect::AddRowRelayAtk, Effect::NextRowAppendComeBack, Effect::NextRowAppendPierceAttack,
       Effect::NextRowSwapHand, Effect::NextRowEnhanceMagicAttack, Effect::NextRowEnhanceLifeSteal,
       Effect::NextRowReduceMagicAttack, Effect::NextRowPokerSumEnhance, Effect::NextRowBarrier,
       Effect::NextRowAddSuitCount},
      [this](float) { helper_.SilenceIncreaseSound(); });
}

ChangeMaxValueMethod::ChangeMaxValueMethod(MethodHelper& helper) : MethodBase(helper) {
  Record_(Effect::DecOppoMaxHP, decMaxHpPercentages_);
  Record_(Effect::DecOppoMaxShield, decMaxShieldPercentages_);
  Record_(Effect::AddMaxHP, addMaxHpPercentages_);
  Record_(Effect::AddMaxShield, addMaxShieldPercentages_);
}

// An immortal monster keeps its life maximum, but its shield maximum still changes.
// StartDecMaxValue follows the same rule.
void ChangeMaxValueMethod::StartAddMaxValue() {
  if (!helper_.SelfRow().IsImmortalMonster)
    Raise_(helper_.Self.Hp, addMaxHpPercentages_, BuffNumberType::IncreaseMaxHp);
  Raise_(helper_.Self.Shield, addMaxShieldPercentages_, BuffNumberType::IncreaseMaxShield);
}

void ChangeMaxValueMethod::StartDecMaxValue() {
  if (!helper_.SelfRow().IsImmortalMonster) Lower_(helper_.Self.Hp, decMaxHpPercentages_, BuffNumberType::DecMaxHp);
  Lower_(helper_.Self.Shield, decMaxShieldPercentages_, BuffNumberType::DecMaxShield);
}

// The summed factors give the new maximum itself, not the increase: 1.2 on 1000 gives 1200 and
// shows 200.
void ChangeMaxValueMethod::Raise_(TweeningFloat& value, const Factors& percentages, BuffNumberType number) {
  if (percentages.empty()) return;
  const float oldMax = value.GetCurrentMax();
  const float newMax = Truncate(Sum_(percentages) * oldMax);
  // Lifts the overall maximum first when needed, so that the current maximum set next doesn't
  // exceed it.
  if (newMax > value.GetMax()) value.SetMax(newMax);
  value.SetCurrentMax(newMax);
  helper_.ShowNumber(number, std::abs(newMax - oldMax));
}

// Factors of 0.5 and 0.3 on 1000 sum to 0.8, which gives 800 and shows -200. Unlike Raise_, it
// leaves the overall maximum untouched.
void ChangeMaxValueMethod::Lower_(TweeningFloat& value, const Factors& percentages, BuffNumberType number) {
  if (percentages.empty()) return;
  const float oldMax = value.GetCurrentMax();
  const float newMax = Truncate(Sum_(percentages) * oldMax);
  value.SetCurrentMax(newMax);
  helper_.ShowNumber(number, -std::abs(newMax - oldMax));
}

ReflectMethod::ReflectMethod(MethodHelper& helper) : MethodBase(helper) {
  Reflect_(Effect::ConstantReflect, Effect::PercentReflect, reflectFactors_, helper_.Physical.Reflect);
  Reflect_(Effect::ConstantMagicReflect, Effect::PercentMagicReflect, magicReflectFactors_, helper_.Magic.Reflect);
  Reflect_(Effect::ConstantLifeStealReflect, Effect::PercentLifeStealReflect, lifeStealReflectFactors_,
           helper_.LifeSteal.Reflect);
}

// Has to be called for each attack that should be reflected by percentage, since the share depends
// on its size. Constant reflection was already added when its effect arrived.
void ReflectMethod::CalculatePercentReflectAtkValue(float atkValue) {
  AddSharesOf(atkValue, reflectFactors_, helper_.Physical.Reflect);
  AddSharesOf(atkValue, magicReflectFactors_, helper_.Magic.Reflect);
  AddSharesOf(atkValue, lifeStealReflectFactors_, helper_.LifeSteal.Reflect);
}

// Stores the share just as a percent effect would, so it takes part in the next
// CalculatePercentReflectAtkValue.
void ReflectMethod::AllWinPercentReflect(float value) {
  helper_.Physical.Reflect.MarkForDisplay();
  reflectFactors_.push_back(value);
  helper_.PlayIncreaseSound();
}

// A constant amount is known at once and is added on arrival; a percentage waits in the list for
// an attack.
void ReflectMethod::Reflect_(EffectType constant, EffectType percent, Factors& factors, TermCalculator& value) {
  On_(constant, [&value](float amount) {
    value.MarkForDisplay();
    value.AddFixed(amount);
  });
  Record_(percent, factors, &value);
}

SwitchPokerMethod::SwitchPokerMethod(MethodHelper& helper) : MethodBase(helper) {
  On_(Effect::SwitchPoker, {&helper_, &MethodHelper::BasicIncAdditionSwitchPokerAmount});
  On_(Effect::DecOppoSwitchPoker, {&helper_, &MethodHelper::BasicDecAdditionSwitchPokerAmount});
  // Never takes more than the enemy had at the start of the row: with 2 there and an effect of 3,
  // the amount is 2. The callback gets the same amount that was gained, so that both sides can
  // match.
  On_(Effect::StealOppoSwitchPoker, [this](float most) {
    const float amount = std::min(Truncate(helper_.Enemy.RowInitialData.SwitchPokerAmount), Truncate(most));
    helper_.BasicIncAdditionSwitchPokerAmount(amount);
    OnStealEnemySwitchPokerAmount(helper_.SelfType, amount);
  });
}

ShieldBreakingMethod::ShieldBreakingMethod(MethodHelper& helper)
    : MethodBase(helper),
      attack_(helper.Self, Info::ShieldBreakingAtk, helper.Self.RowSkillDetailInfo.ShieldBreakingAtkDetail) {
  Record_(Effect::ShieldBreaking, currentShieldBreakingFactors_, &attack_);
  Record_(Effect::MaxShieldBreaking, maxShieldBreakingFactors_, &attack_);
}

// The two kinds differ in their base. For a shield of 200 out of 400, a factor of 0.5 adds 100 as
// a current factor and 200 as a maximum factor. The current value is read here, not the target
// that a shield bash uses.
void ShieldBreakingMethod::CalculateTotalShieldBreakingAtkValue() {
  const TweeningFloat& shield = helper_.Enemy.Shield;
  for (float factor : currentShieldBreakingFactors_) attack_.AddMulti(shield.GetCurrent(), factor);
  for (float factor : maxShieldBreakingFactors_) attack_.AddMulti(shield.GetCurrentMax(), factor);
  attack_.ShowAtOnce();
}

// The helper splits the attack between life and shield. The hurt callback gets the whole attack,
// while the number sent to the sink carries the two parts separately, both negative.
void ShieldBreakingMethod::StartDecreaseBothHpAndShieldAtSameTime(float atkValue) {
  const DamageData damage = helper_.Damage.ComputeShieldBreakingDamageData(ToInt(atkValue));
  helper_.Damage.ApplyDamage(damage);
  helper_.OnGetHurt(helper_.SelfType, -atkValue, HurtEffectType::Basic);
  helper_.Sinks.OnNumber({.Player = helper_.SelfType,
                          .Type = BuffNumberType::ShieldBreaking,
                          .Value = ToInt(-1. * damage.HpDamage),
                          .ShieldValue = ToInt(-1. * damage.ShieldDamage)});
}

DependentOnBurnPosBuffMethod::DependentOnBurnPosBuffMethod(MethodHelper& helper) : MethodBase(helper) {
  On_(Effect::DealSearingDamage, [this](float amount) { Sear_(searing_.Attack, amount); });
  On_(Effect::SearingCounterAttack, [this](float amount) { Sear_(searing_.Reflect, amount); });
}

// The burn flag is read when the effect arrives, so it must be set before then. Without it the
// value is still marked for display, but zero is added.
void DependentOnBurnPosBuffMethod::Sear_(TermCalculator& value, float amount) {
  value.MarkForDisplay();
  value.AddExactFixed(helper_.EnemyRow().HasBurnPosBuff ? amount : 0);
}

}  // namespace zandrel
