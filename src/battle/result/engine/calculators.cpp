/*
 * Moves the targets of one player's values: life, shield and total damage, the sums behind each
 * kind of attack, and the general attack. The changes go through CalculateValue, which keeps
 * amounts that are not finite out of the totals. Damage is split between shield and life from the
 * targets, so blows in a row add up even while the panels are still moving. The term calculators
 * record each term's formula beside the sum, and the general attack gathers additions and factors
 * until CalculateTotalGeneralAtk folds them in.
 */
#include "battle/result/engine/calculators.h"

#include <algorithm>
#include <cmath>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

using Info = BattleResultInfoType;

// The attack, cut down to what leaves one point of life. `shield` is 0 when it doesn't count.
float SurvivableAttack(float attack, float hp, float shield) {
  // With 100 life and 50 shield, an attack of 200 is cut to 149, which leaves 1 life. The second
  // test keeps an attack that the shield takes whole from counting as a kill when life is already
  // 0.
  const bool kills = shield > 0 ? attack - shield >= hp && attack - shield > 0 : attack >= hp;
  return kills ? hp - 1 + shield : attack;
}

}  // namespace

float Truncate(float value) { return static_cast<float>(ToInt(value)); }

// The type is noted even when the amount is skipped.
void CalculateValue(PlayerBattleResultInfoData& data, BattleResultInfoType type, CalculateMethod method, float value) {
  data.SetInfoType(type);
  if (std::isfinite(value)) data.GetTweenType(type).CalculateTargetValue(method, value);
}

// The shield is read before anything changes, since all three values depend on it. Total damage
// takes the attack before it is cut to spare the player, so it can grow by more than the life
// lost. An attack of 80 on 30 shield adds 50 to the total.
void DamageCalculator::CalculateRemainHpAndShieldValue(float atkValue, bool ignoreShield, bool canBeDead,
                                                       bool needCalculateTotalDamage) {
  const bool isShieldActive = !ignoreShield && data_.Shield.GetTarget() > 0;
  const float shield = isShieldActive ? data_.Shield.GetTarget() : 0;
  if (needCalculateTotalDamage) Add_(Info::TotalDamage, isShieldActive ? std::max(atkValue - shield, 0.f) : atkValue);

  const float attack = canBeDead ? atkValue : SurvivableAttack(atkValue, data_.Hp.GetTarget(), shield);
  // An attack that the shield stops leaves life untouched, so life isn't noted as changed.
  if (!isShieldActive || attack > shield) Add_(Info::Hp, -(attack - shield));
  if (isShieldActive) Add_(Info::Shield, -std::min(attack, shield));
}

// With a fortified shield of 100, an attack of 30 costs 60 shield and no life. With a shield of
// 40, 10 remain after the attack itself and absorb 10 more: 20 life and 40 shield are lost. The
// doubles keep the sum from overflowing an int.
DamageData DamageCalculator::ComputeShieldBreakingDamageData(int atkValue) const {
  if (!data_.HasFortifiedShield) return {.HpDamage = atkValue, .ShieldDamage = atkValue};
  const double attack = atkValue;
  const double remainingShield = std::max(0., ToInt(data_.Shield.GetTarget()) - attack);
  const double absorbed = std::min(attack, remainingShield);
  return {.HpDamage = ToInt(attack - absorbed), .ShieldDamage = ToInt(attack + absorbed)};
}

void DamageCalculator::ApplyDamage(DamageData damage) {
  Add_(Info::TotalDamage, static_cast<float>(damage.HpDamage));
  Add_(Info::Shield, -static_cast<float>(damage.ShieldDamage));
  Add_(Info::Hp, -static_cast<float>(damage.HpDamage));
}

void DamageCalculator::Add_(BattleResultInfoType type, float value) {
  CalculateValue(data_, type, CalculateMethod::Add, value);
}

void TermCalculator::MarkForDisplay() { detail_.SetNeedDisplaySkill(); }

void TermCalculator::AddFixed(float value) { AddExactFixed(Truncate(value)); }

// The sum gets the truncated product, the record the raw factors: 2.5 × 3 adds 7.
void TermCalculator::AddMulti(float multiplier, float multiplicand) {
  CalculateValue(data_, type_, CalculateMethod::Add, Truncate(multiplier * multiplicand));
  detail_.RecordMultiplyFormula(multiplier, multiplicand);
}

void TermCalculator::AddExactFixed(float value) {
  CalculateValue(data_, type_, CalculateMethod::Add, value);
  detail_.RecordFixedValue(value);
}

void TermCalculator::AddExactMulti(float multiplier, float multiplicand) {
  CalculateValue(data_, type_, CalculateMethod::Add, multiplier * multiplicand);
  detail_.RecordMultiplyFormula(multiplier, multiplicand);
}

void TermCalculator::ShowAtOnce() {
  TweeningFloat& value = data_.GetTweenType(type_);
  value.SetAllValue(value.GetTarget());
}

// Reflect is declared before data_ and so is built first; it must take the parameter, as the
// member isn't bound yet.
PhysicalAtkCalculator::PhysicalAtkCalculator(PlayerBattleResultInfoData& data)
    : Reflect(data, Info::ReflectAtk, data.RowSkillDetailInfo.ReflectAtkDetail), data_(data) {}

void PhysicalAtkCalculator::BasicAddAdditionAtk(float value, ValueState valueState) {
  CalculateValue(data_, Info::AdditionAtk, CalculateMethod::Add, Truncate(value));
  DisplayAtkEffect_(valueState);
}

void PhysicalAtkCalculator::BasicMultiMultiplyAtk(float value, ValueState valueState) {
  CalculateValue(data_, Info::MultiplyAtk, CalculateMethod::Multiply, value);
  DisplayAtkEffect_(valueState);
}

// An attack of 100 with 20 added and a factor of 1.5 becomes 180. Additions and factor are then
// reset, or a second call would apply them again.
void PhysicalAtkCalculator::CalculateTotalGeneralAtk() {
  auto& row = data_.RowTweenInfo;
  const float total = (data_.GeneralAtk.GetTarget() + row.AdditionAtk.GetTarget()) * row.MultiplyAtk.GetTarget();
  row.MultiplyAtk.SetAllValue(1);
  row.AdditionAtk.AllReset();
  CalculateValue(data_, Info::GeneralAtk, CalculateMethod::Set, Truncate(total));
}

void PhysicalAtkCalculator::DisplayAtkEffect_(ValueState valueState) {
  if (valueState == ValueState::Increase) data_.HasIncAtkEffect = true;
  if (valueState == ValueState::Decrease) data_.HasDecAtkEffect = true;
}

}  // namespace zandrel
