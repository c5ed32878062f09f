/*
 * Carries out what the effect methods have in common: changing one player's values, reporting the
 * changes, and looking up the action for an effect. Heals, shields and damage act at once, while
 * mana, card switches and win stars gather in additions that a later fold moves into their totals.
 * A method fills its table through On_ and Record_, and DealSkill then runs the matching action.
 * Recorded factors wait in lists until ResetRowData empties them.
 */
#include "battle/result/engine/method_base.h"

#include <numeric>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

using Info = BattleResultInfoType;

// Types not listed here fall through to the attack sound, so a new type that should be silent
// needs its own case.
SoundClip IncreaseSound(Info type) {
  switch (type) {
    case Info::None:
    case Info::LockArcaneCount:
    case Info::LockSwitchPoker:
    case Info::TotalDamage:
      return SoundClip::None;
    case Info::Shield:
      return SoundClip::AddShield;
    case Info::Hp:
      return SoundClip::AddHP;
    case Info::PokerMana:
    case Info::AdditionPokerMana:
      return SoundClip::AddPokerMona;
    case Info::SwitchPokerAmount:
    case Info::AdditionSwitchPokerAmount:
      return SoundClip::SwitchCardShowUp;
    default:
      return SoundClip::AttackValueUp;
  }
}

}  // namespace

MethodHelper::MethodHelper(PlayerType selfType, PlayerBattleResultInfoData& self, PlayerBattleResultInfoData& enemy,
                           const RoundBattleResultSetting& setting, const ValueEngineSinks& sinks)
    : SelfType(selfType),
      EnemyType(PlayerTypeConverter::GetEnemy(selfType)),
      Self(self),
      Enemy(enemy),
      Setting(setting),
      Sinks(sinks) {}

void MethodHelper::AddValue(BattleResultInfoType type, float value) {
  CalculateValue(Self, type, CalculateMethod::Add, value);
}

void MethodHelper::BasicAddHp(float value) {
  AddValue(Info::Hp, value);
  ShowNumber(BuffNumberType::AddHp, value);
}

// Both enhancement numbers are factors, so 1 leaves the heal unchanged: 100 with a multiplier of
// 1.5 and a reduction of 0.5 becomes 75. Under blood mutation those 75 are dealt as damage past
// the shield, and the sink is told of a heal either way.
void MethodHelper::CanEnhanceAddHealing(float value) {
  const SkillEnhance& enhance = SelfRow().RowResult.SkillEnhance;
  const float healing = (enhance.HealMulti * enhance.HealReduction) * value;
  Sinks.OnEnhancedHeal(SelfType);
  if (Self.HasBloodMutation) {
    GetDamageWithHurtEffect(healing, /*ignoreShield=*/true, /*canBeDead=*/false, HurtEffectType::Basic);
  } else {
    BasicAddHp(healing);
  }
}

void MethodHelper::CanEnhanceAddShield(float value) {
  const SkillEnhance& enhance = SelfRow().RowResult.SkillEnhance;
  const float shield = (enhance.ShieldMulti * enhance.ShieldReduction) * value;
  Sinks.OnEnhancedShield(SelfType);
  AddValue(Info::Shield, shield);
  ShowNumber(BuffNumberType::AddShield, shield);
}

void MethodHelper::BasicIncAdditionPokerMana(float value) {
  AddAddition_(Info::AdditionPokerMana, BuffNumberType::AddMana, value);
}

void MethodHelper::BasicDecAdditionPokerMana(float value) {
  AddAddition_(Info::AdditionPokerMana, BuffNumberType::DecMana, -value);
}

void MethodHelper::BasicIncAdditionSwitchPokerAmount(float value) {
  AddAddition_(Info::AdditionSwitchPokerAmount, BuffNumberType::AddSwitchPokerAmount, value);
}

void MethodHelper::BasicDecAdditionSwitchPokerAmount(float value) {
  AddAddition_(Info::AdditionSwitchPokerAmount, BuffNumberType::DecSwitchPokerAmount, -value);
}

void MethodHelper::BasicDecAdditionWinStar(float value) {
  AddAddition_(Info::AdditionWinStar, BuffNumberType::DecWinStar, -value);
}

void MethodHelper::CalculateTotalPokerMana() { FoldAddition_(Info::PokerMana, Info::AdditionPokerMana); }

void MethodHelper::CalculateTotalSwitchPokerAmount() {
  FoldAddition_(Info::SwitchPokerAmount, Info::AdditionSwitchPokerAmount);
}

void MethodHelper::CalculateWinStart() { FoldAddition_(Info::WinStar, Info::AdditionWinStar); }

// The reports carry the full strength of the hit as a negative number, whatever the shield took of
// it: a hit of 50 shows -50.
void MethodHelper::GetDamageWithHurtEffect(float atkValue, bool ignoreShield, bool canBeDead,
                                           HurtEffectType hurtEffectType, BuffNumberType number) {
  Damage.CalculateRemainHpAndShieldValue(atkValue, ignoreShield, canBeDead, /*needCalculateTotalDamage=*/true);
  OnGetHurt(SelfType, -atkValue, hurtEffectType);
  ShowNumber(number, -atkValue);
}

void MethodHelper::OnlyDecreaseHp(float atkValue, bool canBeDead) {
  Damage.CalculateRemainHpAndShieldValue(atkValue, /*ignoreShield=*/true, canBeDead, /*needCalculateTotalDamage=*/true);
}

void MethodHelper::ShowNumber(BuffNumberType type, float value) const {
  Sinks.OnNumber({.Player = SelfType, .Type = type, .Value = ToInt(value)});
}

void MethodHelper::PlayIncreaseSound() const {
  const TweeningFloat& value = Self.GetTweenType(Self.InfoType());
  const SoundClip sound = IncreaseSound(Self.InfoType());
  if (sound != SoundClip::None && value.GetTarget() >= value.GetCurrent()) Sinks.OnSound(sound);
}

// None maps to no sound, so PlayIncreaseSound stays quiet until another change sets the type
// again.
void MethodHelper::SilenceIncreaseSound() { Self.SetInfoType(Info::None); }

// The fraction is dropped from each amount before it is stored, so two gains of 1.6 add 2, not 3.
void MethodHelper::AddAddition_(BattleResultInfoType addition, BuffNumberType number, float amount) {
  AddValue(addition, Truncate(amount));
  ShowNumber(number, amount);
}

// The addition must be read before it is reset. Emptying it keeps a second fold from counting it
// twice: 12 and 5 make 17, and folding again leaves 17.
void MethodHelper::FoldAddition_(BattleResultInfoType total, BattleResultInfoType addition) {
  const float sum = Self.GetTweenType(total).GetTarget() + Self.GetTweenType(addition).GetTarget();
  Self.GetTweenType(addition).AllReset();
  CalculateValue(Self, total, CalculateMethod::Set, Truncate(sum));
}

void MethodBase::DealSkill(const SkillEffect& effect) {
  if (auto found = dealSkillMaps_.find(effect.EffectType); found != dealSkillMaps_.end()) {
    found->second(effect.EffectValue);
  }
}

// Clears the lists but keeps them in place, because recorded actions hold references to them.
void MethodBase::ResetRowData() {
  for (Factors& factors : factorLists_) factors.clear();
}

// The start value is a float on purpose; with an integer 0, the running sum would lose its
// fractions. An empty list gives 0.
float MethodBase::Sum_(const Factors& factors) { return std::accumulate(factors.begin(), factors.end(), 0.f); }

// A second action for the same type replaces the first within this method.
void MethodBase::On_(EffectType type, Callback<float> action) { dealSkillMaps_[type] = std::move(action); }

void MethodBase::On_(std::initializer_list<EffectType> types, const Callback<float>& action) {
  for (EffectType type : types) On_(type, action);
}

// The action keeps a reference to the list and the pointer to `shown`, so both must live as long
// as this method.
void MethodBase::Record_(EffectType type, Factors& factors, TermCalculator* shown) {
  On_(type, [&factors, shown](float value) {
    if (shown) shown->MarkForDisplay();
    factors.push_back(value);
  });
}

}  // namespace zandrel
