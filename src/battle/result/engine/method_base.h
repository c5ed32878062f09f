// What the effect methods of one player share (`MethodHelper`) and what each of them is (`MethodBase`).
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <vector>

#include "battle/result/engine/calculators.h"
#include "battle/result/engine/engine_io.h"

namespace zandrel {

// "Self" is the player on whom the effects land.
class MethodHelper {
 public:
  MethodHelper(PlayerType selfType, PlayerBattleResultInfoData& self, PlayerBattleResultInfoData& enemy,
               const RoundBattleResultSetting& setting, const ValueEngineSinks& sinks);

  const PlayerRowInfo& SelfRow() const { return Row.SelfRowInfo; }
  const PlayerRowInfo& EnemyRow() const { return Row.EnemyRowInfo; }

  void AddValue(BattleResultInfoType type, float value);
  void BasicAddHp(float value);
  // After the row's enhancements. Under blood mutation a heal hurts instead, but never kills.
  void CanEnhanceAddHealing(float value);
  void CanEnhanceAddShield(float value);

  // These gather in the row's additions until CalculateTotal... folds them in.
  void BasicIncAdditionPokerMana(float value);
  void BasicDecAdditionPokerMana(float value);
  void BasicIncAdditionSwitchPokerAmount(float value);
  void BasicDecAdditionSwitchPokerAmount(float value);
  void BasicDecAdditionWinStar(float value);
  void CalculateTotalPokerMana();
  void CalculateTotalSwitchPokerAmount();
  void CalculateWinStart();

  void GetDamageWithHurtEffect(float atkValue, bool ignoreShield, bool canBeDead, HurtEffectType hurtEffectType,
                               BuffNumberType number = BuffNumberType::GetHurt);
  // Reports no hurt and shows no number.
  void OnlyDecreaseHp(float atkValue, bool canBeDead);

  void ShowNumber(BuffNumberType type, float value) const;
  // The sound of the value changed last, unless that value is falling.
  void PlayIncreaseSound() const;
  void SilenceIncreaseSound();

  const PlayerType SelfType;
  const PlayerType EnemyType;
  PlayerBattleResultInfoData& Self;
  PlayerBattleResultInfoData& Enemy;
  const RoundBattleResultSetting& Setting;
  const ValueEngineSinks& Sinks;
  RowBattleInfo Row;
  Callback<PlayerType, float, HurtEffectType> OnGetHurt;

  DamageCalculator Damage{Self};
  PhysicalAtkCalculator Physical{Self};
  MagicCalculator Magic{Self};
  LifeStealCalculator LifeSteal{Self};

 private:
  void AddAddition_(BattleResultInfoType addition, BuffNumberType number, float amount);
  void FoldAddition_(BattleResultInfoType total, BattleResultInfoType addition);
};

// A table from effect types to what they do. An effect that isn't in it is ignored.
class MethodBase {
 public:
  explicit MethodBase(MethodHelper& helper) : helper_(helper) {}
  MethodBase(const MethodBase&) = delete;
  MethodBase& operator=(const MethodBase&) = delete;
  virtual ~MethodBase() = default;

  virtual void DealSkill(const SkillEffect& effect);
  virtual void ResetRowData();
  // Adds the terms that waited for the attack of this value: magic, life steal or reflection.
  virtual void StartCalculateTotal(TermCalculator& /*value*/) {}

 protected:
  using Factors = std::vector<float>;

  // A list of effect values that lasts for one row.
  Factors& NewFactors_() { return factorLists_.emplace_back(); }
  static float Sum_(const Factors& factors);

  void On_(EffectType type, Callback<float> action);
  void On_(std::initializer_list<EffectType> types, const Callback<float>& action);
  // The effect only adds its value to the list, and has the panel of `shown` come up.
  void Record_(EffectType type, Factors& factors, TermCalculator* shown = nullptr);

  MethodHelper& helper_;

 private:
  std::map<EffectType, Callback<float>> dealSkillMaps_;
  std::list<Factors> factorLists_;
};

}  // namespace zandrel
