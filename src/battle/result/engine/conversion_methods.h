// The effect methods that turn a quantity of the battle (mana, hand sum, seconds left...) into attack, life and more.
#pragma once

#include <utility>

#include "battle/result/engine/method_base.h"

namespace zandrel {

// The family. Each member names its quantity and lists which effect turns it into what.
class ConversionMethod : public MethodBase {
 public:
  void StartCalculateTotal(TermCalculator& value) override;

 protected:
  enum class Into {
    Attack,
    AttackFactor,  // 1 + the amount.
    Healing,
    Shield,
    WholeShield,  // Truncated before the row's enhancement.
    WholeHealing,
    Mana,
    LostMana,
    SwitchCards,
    // These three keep their factor and become a term of the formula.
    Magic,
    LifeSteal,
    Reflect
  };

  using Quantity = float (*)(const MethodHelper&);

  struct Rule {
    Quantity WhenDealt = nullptr;
    Quantity AtAttack = nullptr;  // Magic, life steal and reflection wait for their attack; without it they don't.
    bool IsFactorFirst = false;   // In the formula.
    bool IsOneHidden = false;     // Magic and life steal show a factor of 1 as the plain quantity.
    bool ShowsEmptyPanel = true;
    bool PlayerBattleResultInfoData::*Flag = nullptr;  // Set by every effect, for the display of the quantity.
  };

  ConversionMethod(MethodHelper& helper, Rule rule, std::initializer_list<std::pair<EffectType, Into>> effects);

  virtual void Convert_(Into into, float factor);
  virtual void AddTerm_(TermCalculator& value, float quantity, float factor);
  void Gain_(Into into, float amount);
  // Null for what is gained at once.
  TermCalculator* ValueOf_(Into into) const;

 private:
  Factors& FactorsOf_(const TermCalculator& value) const;

  Rule rule_;
  Factors& magicAtkFactors_ = NewFactors_();
  Factors& lifeStealFactors_ = NewFactors_();
  Factors& reflectFactors_ = NewFactors_();
};

struct HandSumTransformationMethod : ConversionMethod {
  explicit HandSumTransformationMethod(MethodHelper& helper);
};

// The quantity is the share of life that is lost; it always gives at least 1.
class SelfHPPercentMethod : public ConversionMethod {
 public:
  explicit SelfHPPercentMethod(MethodHelper& helper);

 private:
  void Convert_(Into into, float factor) override;
  void AddTerm_(TermCalculator& value, float quantity, float factor) override;
};

struct EnemyHpPercentMethod : ConversionMethod {
  explicit EnemyHpPercentMethod(MethodHelper& helper);
};

// Some of its effects grow with the round, the others fade.
class BattleRoundMethod : public ConversionMethod {
 public:
  explicit BattleRoundMethod(MethodHelper& helper);

 private:
  void Fade_(Into into, float firstRoundAmount);
};

struct IncreaseValueWithManaMethod : ConversionMethod {
  explicit IncreaseValueWithManaMethod(MethodHelper& helper);
};

struct IncreaseValueWithEnemyManaMethod : ConversionMethod {
  explicit IncreaseValueWithEnemyManaMethod(MethodHelper& helper);
};

struct IncreaseValueWithHeroAtkMethod : ConversionMethod {
  explicit IncreaseValueWithHeroAtkMethod(MethodHelper& helper);
};

struct IncreaseValueWithShieldMethod : ConversionMethod {
  explicit IncreaseValueWithShieldMethod(MethodHelper& helper);
};

struct SuitMethod : ConversionMethod {
  explicit SuitMethod(MethodHelper& helper);
};

struct TeamMethod : ConversionMethod {
  explicit TeamMethod(MethodHelper& helper);
};

// What a cursed hero gains from its own curses, and the marks that hurt the enemy for theirs.
class DependentOnCurseMethod : public ConversionMethod {
 public:
  explicit DependentOnCurseMethod(MethodHelper& helper);

 private:
  void Convert_(Into into, float factor) override;
  void IfCursed_(EffectType type, Into into);
  void CurseMark_(EffectType type, TermCalculator& value, int PlayerRowInfo::*curses);

  CurseMarkCalculator curseMark_{helper_.Self};
};

struct RevengeMethod : ConversionMethod {
  explicit RevengeMethod(MethodHelper& helper);
};

struct WinStarTransformationMethod : ConversionMethod {
  explicit WinStarTransformationMethod(MethodHelper& helper);
};

struct SelfDeployTimeMethod : ConversionMethod {
  explicit SelfDeployTimeMethod(MethodHelper& helper);
};

struct EnemyDeployTimeMethod : ConversionMethod {
  explicit EnemyDeployTimeMethod(MethodHelper& helper);
};

}  // namespace zandrel
