// The effect methods that change a value outright, or keep their factors for one phase of the row.
#pragma once

#include "battle/result/engine/method_base.h"

namespace zandrel {

struct BasicMethod : MethodBase {
  explicit BasicMethod(MethodHelper& helper);
};

// Either player's shield adds to the winner's attack.
class ShieldBashMethod : public MethodBase {
 public:
  explicit ShieldBashMethod(MethodHelper& helper);

  bool CanShieldBash() const;
  void CalculateShieldBashValue();

 private:
  Factors& useSelfShieldBashFactors_ = NewFactors_();
  Factors& useEnemyShieldBashFactors_ = NewFactors_();
};

// Either player's life and shield become mana, in whole units.
class TransValueToManaMethod : public MethodBase {
 public:
  explicit TransValueToManaMethod(MethodHelper& helper);

  void StartTransValueToMana();

  Callback<PlayerType, float> OnTransEnemyHpToMana;

 private:
  void Convert_(const Factors& percentages, float base, PlayerType payer, BuffNumberType number,
                const Callback<float>& take);

  Factors& transSelfHpPercentages_ = NewFactors_();
  Factors& transSelfShieldPercentages_ = NewFactors_();
  Factors& transEnemyHpPercentages_ = NewFactors_();
  Factors& transEnemyShieldPercentages_ = NewFactors_();
};

// A share of the general attack received becomes life and shield.
class AbsorbTransformationMethod : public MethodBase {
 public:
  explicit AbsorbTransformationMethod(MethodHelper& helper);

  // A barrier: the attack is stopped and gives nothing.
  void OnlyAbsorb();
  void CalculatePercentAbsorbValue(float atkValue);
  void StartTransformation();

 private:
  void Absorb_(EffectType type, Factors& factors, TermCalculator& value);
  static void CalculateTransValue_(float atkValue, const Factors& factors, TermCalculator& value);

  Factors& transToHpFactors_ = NewFactors_();
  Factors& transToShieldFactors_ = NewFactors_();
  TermCalculator toHp_;
  TermCalculator toShield_;
};

// Effects that the replay shows in phases of their own.
class SpecialMethod : public MethodBase {
 public:
  explicit SpecialMethod(MethodHelper& helper);

  void PierceSkill();
};

struct RelayMethod : MethodBase {
  explicit RelayMethod(MethodHelper& helper);
};

// The values of a row's effects are summed, and the sum is the factor of the maximum.
class ChangeMaxValueMethod : public MethodBase {
 public:
  explicit ChangeMaxValueMethod(MethodHelper& helper);

  void StartAddMaxValue();
  void StartDecMaxValue();

 private:
  void Raise_(TweeningFloat& value, const Factors& percentages, BuffNumberType number);
  void Lower_(TweeningFloat& value, const Factors& percentages, BuffNumberType number);

  Factors& decMaxHpPercentages_ = NewFactors_();
  Factors& decMaxShieldPercentages_ = NewFactors_();
  Factors& addMaxHpPercentages_ = NewFactors_();
  Factors& addMaxShieldPercentages_ = NewFactors_();
};

class ReflectMethod : public MethodBase {
 public:
  explicit ReflectMethod(MethodHelper& helper);

  // The player is about to take this attack.
  void CalculatePercentReflectAtkValue(float atkValue);
  void AllWinPercentReflect(float value);

 private:
  void Reflect_(EffectType constant, EffectType percent, Factors& factors, TermCalculator& value);

  Factors& reflectFactors_ = NewFactors_();
  Factors& magicReflectFactors_ = NewFactors_();
  Factors& lifeStealReflectFactors_ = NewFactors_();
};

struct SwitchPokerMethod : MethodBase {
  explicit SwitchPokerMethod(MethodHelper& helper);

  Callback<PlayerType, float> OnStealEnemySwitchPokerAmount;
};

// An attack made of the enemy's shield, which hits life and shield together.
class ShieldBreakingMethod : public MethodBase {
 public:
  explicit ShieldBreakingMethod(MethodHelper& helper);

  void CalculateTotalShieldBreakingAtkValue();
  // On the side that is hit.
  void StartDecreaseBothHpAndShieldAtSameTime(float atkValue);

 private:
  Factors& currentShieldBreakingFactors_ = NewFactors_();
  Factors& maxShieldBreakingFactors_ = NewFactors_();
  TermCalculator attack_;
};

// Searing hurts only an enemy whose row burns.
class DependentOnBurnPosBuffMethod : public MethodBase {
 public:
  explicit DependentOnBurnPosBuffMethod(MethodHelper& helper);

 private:
  void Sear_(TermCalculator& value, float amount);

  SearingCalculator searing_{helper_.Self};
};

}  // namespace zandrel
