/*
 * Handles the effects that convert a quantity, such as mana, shield, suit cards or win stars, into
 * attack, healing, shield and other gains. Each class here is mostly a table: a rule that says how
 * to read the quantity, and a list of effects with what each turns it into. When an effect is
 * dealt, Convert_ either passes the gain on at once or adds a term to an attack that is shown with
 * its formula. If the rule has an AtAttack reading, such a term waits as a factor until
 * StartCalculateTotal, so the quantity is read when the attack starts. Effects that don't fit the
 * table get handlers of their own in the constructors.
 */
#include "battle/result/engine/conversion_methods.h"

#include <algorithm>

namespace zandrel {
namespace {

using Effect = EffectType;

// The quantities. "Start" is when the row's skills began; "shown" is what the panel reads at that moment.
float HandSum(const MethodHelper& m) { return static_cast<float>(m.SelfRow().RowResult.PokerSum); }
float EnemyStartHp(const MethodHelper& m) { return m.Enemy.RowInitialData.Hp; }
float EnemyShownHp(const MethodHelper& m) { return m.Enemy.Hp.GetCurrent(); }
float Round(const MethodHelper& m) { return static_cast<float>(m.Row.Round); }
float StartMana(const MethodHelper& m) { return m.Self.RowInitialData.PokerMana; }
float ShownMana(const MethodHelper& m) { return m.Self.PokerMana.GetCurrent(); }
float EnemyStartMana(const MethodHelper& m) { return m.Enemy.RowInitialData.PokerMana; }
float EnemyShownMana(const MethodHelper& m) { return m.Enemy.PokerMana.GetCurrent(); }
float StartAttack(const MethodHelper& m) { return m.Self.RowInitialData.GeneralAtk; }
float ShownAttack(const MethodHelper& m) { return m.Self.GeneralAtk.GetCurrent(); }
float StartShield(const MethodHelper& m) { return m.Self.RowInitialData.Shield; }
float ShownShield(const MethodHelper& m) { return m.Self.Shield.GetCurrent(); }
float SuitCount(const MethodHelper& m) { return static_cast<float>(m.SelfRow().RowResult.SuitCount); }
float TeamAttack(const MethodHelper& m) { return static_cast<float>(m.SelfRow().TeamAtk); }
float Curses(const MethodHelper& m) { return static_cast<float>(m.SelfRow().HasCurseAmount); }
float Revenge(const MethodHelper& m) { return static_cast<float>(m.SelfRow().RevengeValue); }
float StartStars(const MethodHelper& m) {
  return static_cast<float>(m.SelfRow().RowResult.RowWinStarState.StartWinStar);
}
// The tween may stand between two whole stars, so the fraction is cut off.
float ShownStars(const MethodHelper& m) { return Truncate(m.Self.RowTweenInfo.WinStar.GetCurrent()); }
float SecondsLeft(const MethodHelper& m) { return static_cast<float>(m.SelfRow().RemainingDeployTime); }
float EnemySecondsSpent(const MethodHelper& m) { return static_cast<float>(m.EnemyRow().DeployPassedTime); }

// With 250 of 1000 life the share is 0.75. Full life, or more than the maximum, gives 0 rather
// than a negative share, and the test of the maximum keeps the division from meeting 0.
float LostShare(const MethodHelper& m, float hp) {
  const float max = m.Self.Hp.GetCurrentMax();
  return max > 0 && hp < max ? 1 - hp / max : 0;
}
float StartLostShare(const MethodHelper& m) { return LostShare(m, m.Self.RowInitialData.Hp); }
float ShownLostShare(const MethodHelper& m) { return LostShare(m, m.Self.Hp.GetCurrent()); }

}  // namespace

// Registers one handler for each entry of the table. Convert_ is virtual and is called only when
// an effect is dealt, after construction, so the overrides in derived classes take part although
// the base class registers them. The handler copies its target because the list is gone once the
// constructor returns.
ConversionMethod::ConversionMethod(MethodHelper& helper, Rule rule,
                                   std::initializer_list<std::pair<EffectType, Into>> effects)
    : MethodBase(helper), rule_(rule) {
  for (const auto& [type, into] : effects) On_(type, [this, into = into](float factor) { Convert_(into, factor); });
}

// Turns the waiting factors into terms, all with the quantity as it is now. With factors 2 and 3
// and a quantity of 10, the terms are 20 and 30. Without factors the value is left alone,
// including its tween.
void ConversionMethod::StartCalculateTotal(TermCalculator& value) {
  const Factors& factors = FactorsOf_(value);
  if (factors.empty()) return;
  for (float factor : factors) AddTerm_(value, rule_.AtAttack(helper_), factor);
  value.ShowAtOnce();
}

// The quantity is read at one of two times. Gains without a formula take it as it was when dealt.
// Terms of an attack with a formula wait for the attack if the rule has an AtAttack reading, and
// otherwise are added now.
void ConversionMethod::Convert_(Into into, float factor) {
  if (rule_.Flag) helper_.Self.*rule_.Flag = true;
  TermCalculator* value = ValueOf_(into);
  if (!value) return Gain_(into, rule_.WhenDealt(helper_) * factor);

  if (rule_.ShowsEmptyPanel) value->MarkForDisplay();
  // Only the factor is kept, because the quantity may still change before the attack. This is the
  // only place that stores factors, so StartCalculateTotal never calls an AtAttack that isn't set.
  if (rule_.AtAttack) {
    FactorsOf_(*value).push_back(factor);
  } else {
    AddTerm_(*value, rule_.WhenDealt(helper_), factor);
  }
}

// The amount added is the same in each branch; only the recorded formula differs. A factor of 1
// can be recorded as a plain number instead of "× 1", except for the reflected physical attack,
// which keeps its formula. The order of the factors is the order in the record.
void ConversionMethod::AddTerm_(TermCalculator& value, float quantity, float factor) {
  if (rule_.IsOneHidden && factor == 1 && &value != &helper_.Physical.Reflect) {
    value.AddFixed(quantity);
  } else if (rule_.IsFactorFirst) {
    value.AddMulti(factor, quantity);
  } else {
    value.AddMulti(quantity, factor);
  }
}

// Hands a finished amount to the helper. Convert_ sends only gains without a formula here, while
// derived classes also use it for amounts that they work out themselves.
void ConversionMethod::Gain_(Into into, float amount) {
  switch (into) {
    case Into::Attack:
      return helper_.Physical.BasicAddAdditionAtk(amount);
    case Into::AttackFactor:
      // The amount is what the factor has above 1: 0.5 multiplies the attack by 1.5, and 0 leaves
      // it as it is.
      return helper_.Physical.BasicMultiMultiplyAtk(amount + 1);
    case Into::Healing:
      return helper_.CanEnhanceAddHealing(amount);
    case Into::WholeHealing:
      // The whole variants drop the fraction before the helper sees the amount; the plain ones
      // pass it on.
      return helper_.CanEnhanceAddHealing(Truncate(amount));
    case Into::Shield:
      return helper_.CanEnhanceAddShield(amount);
    case Into::WholeShield:
      return helper_.CanEnhanceAddShield(Truncate(amount));
    case Into::Mana:
      return helper_.BasicIncAdditionPokerMana(amount);
    case Into::LostMana:
      return helper_.BasicDecAdditionPokerMana(amount);
    case Into::SwitchCards:
      return helper_.BasicIncAdditionSwitchPokerAmount(amount);
    case Into::Magic:
    case Into::LifeSteal:
    case Into::Reflect:
      // These three targets have a calculator, so the pointer isn't null. The amount is recorded
      // as a fixed value, without a formula.
      return ValueOf_(into)->AddFixed(amount);
  }
}

// A null result means that the target has no formula and is gained at once. Convert_ and its
// overrides choose their path by this.
TermCalculator* ConversionMethod::ValueOf_(Into into) const {
  if (into == Into::Magic) return &helper_.Magic.Attack;
  if (into == Into::LifeSteal) return &helper_.LifeSteal.Attack;
  return into == Into::Reflect ? &helper_.Physical.Reflect : nullptr;
}

// Values are told apart by address, so the argument has to be the helper's own calculator and not
// a copy. Anything but magic and life steal gets the reflect factors.
MethodBase::Factors& ConversionMethod::FactorsOf_(const TermCalculator& value) const {
  if (&value == &helper_.Magic.Attack) return magicAtkFactors_;
  return &value == &helper_.LifeSteal.Attack ? lifeStealFactors_ : reflectFactors_;
}

// Both readings are the same sum, yet the magic and life steal terms still wait for the attack.
HandSumTransformationMethod::HandSumTransformationMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = HandSum, .AtAttack = HandSum},
                       {{Effect::HandSumAttack, Into::Attack},
                        {Effect::HandSumShield, Into::Shield},
                        {Effect::HandSumHealing, Into::Healing},
                        {Effect::HandSumMagicAttack, Into::Magic},
                        {Effect::HandSumLifeSteal, Into::LifeSteal}}) {}

// Grows with the life that the player has lost. The gains at once use the life at the start of the
// row's skills; magic and life steal use what the panel reads when they strike, so hurt or healing
// in between changes them.
SelfHPPercentMethod::SelfHPPercentMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = StartLostShare, .AtAttack = ShownLostShare},
                       {{Effect::SelfHPPercentIncAttack, Into::Attack},
                        {Effect::SelfHPPercentMultiAttack, Into::AttackFactor},
                        {Effect::SelfHPPercentMagicAttack, Into::Magic},
                        {Effect::SelfHPPercentHealing, Into::Healing},
                        {Effect::SelfHPPercentAddShield, Into::Shield},
                        {Effect::SelfHPPercentLifeSteal, Into::LifeSteal}}) {}

// Makes sure that the effect gives something even at full life. A lost share of 0.25 and a factor
// of 100 give 25, and a share of 0 still gives 1. The attack factor has a floor of 0 instead,
// because a floor of 1 would double the attack.
void SelfHPPercentMethod::Convert_(Into into, float factor) {
  if (ValueOf_(into)) return ConversionMethod::Convert_(into, factor);
  const float amount = StartLostShare(helper_) * factor;
  Gain_(into, into == Into::AttackFactor ? std::max(amount, 0.f) : std::max(Truncate(amount), 1.f));
}

// The same floor for the terms of an attack. A product of 0.4 is raised to 1 and recorded as a
// fixed 1, since the formula would not explain the number. A product of 1.9 would be truncated to
// 1 anyway and is recorded the same way.
void SelfHPPercentMethod::AddTerm_(TermCalculator& value, float quantity, float factor) {
  if (Truncate(quantity * factor) > 1) {
    value.AddMulti(quantity, factor);
  } else {
    value.AddFixed(1);
  }
}

// The shield is the whole variant here: 1250 life at 0.25 gives a shield of 312, not 312.5.
EnemyHpPercentMethod::EnemyHpPercentMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = EnemyStartHp, .AtAttack = EnemyShownHp},
                       {{Effect::OppoHPPercentIncAttack, Into::Attack},
                        {Effect::OppoHPPercentMagicAttack, Into::Magic},
                        {Effect::OppoHPPercentAddShield, Into::WholeShield}}) {}

// The round number stays the same throughout a row, so there is no AtAttack reading and the terms
// are added when dealt. In round 3 a factor of 20 gives 60, recorded with the factor first.
BattleRoundMethod::BattleRoundMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = Round, .IsFactorFirst = true},
                       {{Effect::RoundNumIncSelfAtk, Into::Attack},
                        {Effect::RoundNumMulSelfAtk, Into::AttackFactor},
                        {Effect::RoundNumMulMagicAtk, Into::Magic},
                        {Effect::RoundNumMulLifeSteal, Into::LifeSteal},
                        {Effect::RoundNumMulSelfHP, Into::Healing},
                        {Effect::RoundNumMulSelfShield, Into::Shield},
                        {Effect::RoundNumIncMana, Into::Mana},
                        {Effect::RoundNumDecMana, Into::LostMana}}) {
  // Fading effects start at their full amount and shrink each round, so they can't use the table,
  // which multiplies by the round.
  On_(Effect::RoundNumDecSelfAtk, [this](float value) { Fade_(Into::Attack, value); });
  On_(Effect::RoundNumDivSelfAtk, [this](float) { helper_.SilenceIncreaseSound(); });
  On_(Effect::RoundNumDivMagicAtk, [this](float value) { Fade_(Into::Magic, value); });
  On_(Effect::RoundNumDivLifeSteal, [this](float value) { Fade_(Into::LifeSteal, value); });
  On_(Effect::RoundNumDivSelfHP, [this](float value) { Fade_(Into::Healing, value); });
  On_(Effect::RoundNumDivSelfShield, [this](float value) { Fade_(Into::Shield, value); });
}

// Loses an equal part of the first amount each round. With 100 and 5 rounds the loss is 20: round
// 1 gives 100, round 3 gives 60 and round 5 still gives 20. Without a maximum round nothing is
// lost, which also avoids a division by 0.
void BattleRoundMethod::Fade_(Into into, float firstRoundAmount) {
  const int maxRound = helper_.Row.MaxRound;
  const float lossEachRound = maxRound > 0 ? firstRoundAmount / static_cast<float>(maxRound) : 0;
  // Gain_ doesn't mark the panel as Convert_ does, so it is done here, for the case that the
  // amount has faded to 0.
  if (TermCalculator* value = ValueOf_(into)) value->MarkForDisplay();
  Gain_(into, firstRoundAmount - lossEachRound * (Round(helper_) - 1));
}

// Mana may be gained or lost between the skill and the attack. With a factor of 2, 30 mana at the
// start heals 60, but if the panel reads 20 when the magic attack begins, that attack gets 40.
IncreaseValueWithManaMethod::IncreaseValueWithManaMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = StartMana, .AtAttack = ShownMana, .IsOneHidden = true},
                       {{Effect::ManaToSelfAtk, Into::Attack},
                        {Effect::ManaToMagicAtk, Into::Magic},
                        {Effect::ManaToLifeSteal, Into::LifeSteal},
                        {Effect::ManaToSelfHP, Into::Healing},
                        {Effect::ManaToShield, Into::Shield},
                        {Effect::ManaToCounterAttack, Into::Reflect}}) {}

// The same conversions as for the player's own mana, with the enemy's mana as the quantity and the
// gains still going to the player.
IncreaseValueWithEnemyManaMethod::IncreaseValueWithEnemyManaMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = EnemyStartMana, .AtAttack = EnemyShownMana, .IsOneHidden = true},
                       {{Effect::OppoManaToSelfAtk, Into::Attack},
                        {Effect::OppoManaToMagicAtk, Into::Magic},
                        {Effect::OppoManaToLifeSteal, Into::LifeSteal},
                        {Effect::OppoManaToSelfHP, Into::Healing},
                        {Effect::OppoManaToShield, Into::Shield},
                        {Effect::OppoManaToCounterAttack, Into::Reflect}}) {}

// Healing and shield use the attack from before the row's skills, so a raise by another skill in
// this row doesn't count for them. Magic and life steal do count it, as far as the panel shows it
// when they strike.
IncreaseValueWithHeroAtkMethod::IncreaseValueWithHeroAtkMethod(MethodHelper& helper)
    : ConversionMethod(helper,
                       {.WhenDealt = StartAttack, .AtAttack = ShownAttack, .IsFactorFirst = true, .IsOneHidden = true},
                       {{Effect::HeroAtkMulSelfHP, Into::Healing},
                        {Effect::HeroAtkMulSelfShield, Into::Shield},
                        {Effect::HeroAtkMulMagicAtk, Into::Magic},
                        {Effect::HeroAtkMulLifeSteal, Into::LifeSteal}}) {}

// A factor of 1 is not hidden here, so the formula is recorded with it.
IncreaseValueWithShieldMethod::IncreaseValueWithShieldMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = StartShield, .AtAttack = ShownShield},
                       {{Effect::ShieldToMagicAttack, Into::Magic},
                        {Effect::ShieldToLifeSteal, Into::LifeSteal},
                        {Effect::ShieldToHeal, Into::Healing},
                        {Effect::ShieldToReflect, Into::Reflect}}) {}

// The number of suit cards comes from the row's result, so it is final when the effect is dealt
// and no term has to wait.
SuitMethod::SuitMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = SuitCount},
                       {{Effect::SuitCountIncSelfAtk, Into::Attack},
                        {Effect::SuitCountMulSelfAtk, Into::AttackFactor},
                        {Effect::SuitCountMagicAtk, Into::Magic},
                        {Effect::SuitCountLifeSteal, Into::LifeSteal},
                        {Effect::SuitCountSelfHP, Into::Healing},
                        {Effect::SuitCountSelfShield, Into::Shield},
                        {Effect::SuitCountMana, Into::Mana}}) {
  // The enemy cast this one, so it counts the enemy's cards.
  On_(Effect::SuitCountDecMana, [this](float factor) {
    // The amount is positive: LostMana itself stands for the subtraction.
    Gain_(Into::LostMana, static_cast<float>(helper_.EnemyRow().RowResult.SuitCount) * factor);
  });
}

// The panel isn't marked for display here, so a team attack of 0 doesn't bring up an empty one by
// itself. The flag is set for each effect, also when the attack comes to 0, and terms are added
// when dealt.
TeamMethod::TeamMethod(MethodHelper& helper)
    : ConversionMethod(
          helper,
          {.WhenDealt = TeamAttack, .ShowsEmptyPanel = false, .Flag = &PlayerBattleResultInfoData::NeedDisplayTeamAtk},
          {{Effect::TeamAtkToMagicAtk, Into::Magic},
           {Effect::TeamAtkToLifeSteal, Into::LifeSteal},
           {Effect::TeamAtkToReflect, Into::Reflect},
           {Effect::TeamAtkToSelfAppendAtk, Into::Attack},
           {Effect::TeamAtkToSelfHP, Into::WholeHealing},
           {Effect::TeamAtkToSelfShield, Into::WholeShield}}) {}

// Two groups of effects share this class. Most depend on the player's own curses and do nothing on
// a row without one. The curse marks instead count the enemy's curses and pay no heed to the
// player's own. Effects named per curse multiply by the count, while the others give a flat
// amount.
DependentOnCurseMethod::DependentOnCurseMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = Curses, .AtAttack = Curses},
                       {{Effect::IfCursedIncAtkPerCurse, Into::Attack},
                        {Effect::IfCursedDealMagicAttackPerCurse, Into::Magic},
                        {Effect::IfCursedDealLifeStealPerCurse, Into::LifeSteal}}) {
  CurseMark_(Effect::DealCurseMarkDamage, curseMark_.Attack, &PlayerRowInfo::HasCurseAmount);
  CurseMark_(Effect::CurseMarkCounterAttack, curseMark_.Reflect, &PlayerRowInfo::HasCurseAmount);
  // The bench variants add to the same two sums as the row variants, so both kinds can build up
  // one attack.
  CurseMark_(Effect::DealCurseMarkDamageFromBench, curseMark_.Attack, &PlayerRowInfo::BenchHasCurseAmount);
  CurseMark_(Effect::CurseMarkCounterAttackFromBench, curseMark_.Reflect, &PlayerRowInfo::BenchHasCurseAmount);
  IfCursed_(Effect::IfCursedDealMagicAttack, Into::Magic);
  IfCursed_(Effect::IfCursedDealLifeSteal, Into::LifeSteal);
  IfCursed_(Effect::IfCursedAddSwitchPoker, Into::SwitchCards);
  IfCursed_(Effect::IfCursedIncAtk, Into::Attack);
  IfCursed_(Effect::IfCursedIncMana, Into::Mana);
  // The enemy cast this, so the enemy's row must be cursed, and the working curse is marked there;
  // the mana is lost by this player.
  On_(Effect::IfCursedDecMana, [this](float amount) {
    if (!helper_.EnemyRow().RowHasCurse) return;
    helper_.Enemy.WorkBuff.CurseBuff = true;
    Gain_(Into::LostMana, amount);
  });
}

// Guards the whole table: without a curse on the row not even a factor is stored, so nothing
// appears at the attack either. The working curse is marked here only for gains made at once, not
// for terms of an attack.
void DependentOnCurseMethod::Convert_(Into into, float factor) {
  if (!helper_.SelfRow().RowHasCurse) return;
  if (!ValueOf_(into)) helper_.Self.WorkBuff.CurseBuff = true;
  ConversionMethod::Convert_(into, factor);
}

// The amount is flat: 50 stays 50 whether the row has one curse or three. Unlike Convert_, this
// marks the working curse for magic and life steal too, as their amount is added right away.
void DependentOnCurseMethod::IfCursed_(EffectType type, Into into) {
  On_(type, [this, into](float amount) {
    if (!helper_.SelfRow().RowHasCurse) return;
    helper_.Self.WorkBuff.CurseBuff = true;
    Gain_(into, amount);
  });
}

// Terms are added without truncation, so 3 curses at 1.5 add 4.5 and fractions of several terms
// can add up. The handler keeps a reference to the calculator, which therefore has to live as long
// as this object.
void DependentOnCurseMethod::CurseMark_(EffectType type, TermCalculator& value, int PlayerRowInfo::*curses) {
  On_(type, [this, &value, curses](float factor) {
    value.MarkForDisplay();
    value.AddExactMulti(static_cast<float>(helper_.EnemyRow().*curses), factor);
  });
}

// Both readings return the row's revenge value, so waiting for the attack doesn't change the
// amount. The flag is set as soon as one of these effects is dealt, whatever the value.
RevengeMethod::RevengeMethod(MethodHelper& helper)
    : ConversionMethod(
          helper, {.WhenDealt = Revenge, .AtAttack = Revenge, .Flag = &PlayerBattleResultInfoData::HasRevengeEffect},
          {{Effect::ConvertRevengeToMagicAttack, Into::Magic},
           {Effect::ConvertRevengeToLifeSteal, Into::LifeSteal},
           {Effect::ConvertRevengeToAppendATK, Into::Attack},
           {Effect::ConvertRevengeToHeal, Into::Healing}}) {}

// Stars may be won or lost during the row. Gains at once count those from its start, and magic and
// life steal those shown when they strike. With 2 stars at the start, a factor of 0.25 into the
// attack factor multiplies the attack by 1.5.
WinStarTransformationMethod::WinStarTransformationMethod(MethodHelper& helper)
    : ConversionMethod(helper,
                       {.WhenDealt = StartStars,
                        .AtAttack = ShownStars,
                        .IsOneHidden = true,
                        .Flag = &PlayerBattleResultInfoData::NeedDisplayWinStar},
                       {{Effect::WinStarIncAtk, Into::Attack},
                        {Effect::WinStarMulAtk, Into::AttackFactor},
                        {Effect::WinStarMulMagicAtk, Into::Magic},
                        {Effect::WinStarMulLifeSteal, Into::LifeSteal},
                        {Effect::WinStarIncSelfHP, Into::Healing},
                        {Effect::WinStarIncSelfShield, Into::Shield},
                        {Effect::WinStarIncMana, Into::Mana},
                        {Effect::WinStarAddSwitchCard, Into::SwitchCards}}) {
  // The enemy's stars are the quantity, so it is the enemy's star display that is called up,
  // though this player loses the mana.
  On_(Effect::WinStarDecMana, [this](float factor) {
    helper_.Enemy.NeedDisplayWinStar = true;
    Gain_(Into::LostMana, static_cast<float>(helper_.EnemyRow().RowResult.RowWinStarState.StartWinStar) * factor);
  });
  // This takes stars away instead of converting them, so the amount is used as it is. Later
  // attacks that read the shown stars will count the loss once the panel has it.
  On_(Effect::DecWinStar, [this](float stars) {
    helper_.Self.NeedDisplayWinStar = true;
    helper_.BasicDecAdditionWinStar(stars);
  });
}

// Rewards quick play: the quantity is the player's own time left over. With 12 seconds left, a
// factor of 5 gives 60.
SelfDeployTimeMethod::SelfDeployTimeMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = SecondsLeft, .AtAttack = SecondsLeft},
                       {{Effect::SelfDeploySecondsIncAtk, Into::Attack},
                        {Effect::SelfDeploySecondsMagicAtk, Into::Magic},
                        {Effect::SelfDeploySecondsLifeSteal, Into::LifeSteal},
                        {Effect::SelfDeploySecondsIncSelfHP, Into::Healing},
                        {Effect::SelfDeploySecondsIncSelfShield, Into::Shield},
                        {Effect::SelfDeploySecondsReflect, Into::Reflect}}) {}

// The counterpart measures the time that the enemy has used, not what they have left, so a slow
// enemy makes these effects stronger.
EnemyDeployTimeMethod::EnemyDeployTimeMethod(MethodHelper& helper)
    : ConversionMethod(helper, {.WhenDealt = EnemySecondsSpent, .AtAttack = EnemySecondsSpent},
                       {{Effect::OppoDeploySecondsIncAtk, Into::Attack},
                        {Effect::OppoDeploySecondsMagicAtk, Into::Magic},
                        {Effect::OppoDeploySecondsLifeSteal, Into::LifeSteal},
                        {Effect::OppoDeploySecondsIncSelfHP, Into::Healing},
                        {Effect::OppoDeploySecondsIncSelfShield, Into::Shield},
                        {Effect::OppoDeploySecondsReflect, Into::Reflect}}) {}

}  // namespace zandrel
