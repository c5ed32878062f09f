// The value engine turns a row's skill effects and attacks into the targets of one player's shown values. It knows no
// views and needs no kernel, so the local server runs it too.
#pragma once

#include <memory>
#include <vector>

#include "battle/result/engine/engine_io.h"

namespace zandrel {

class MethodContainer;
class PlayerBattleResultInfoData;

// One player's engine; the operations stand in the order in which a round uses them. Only targets change. Some formulas
// read what is shown, so whoever runs no tweens calls SetAllValueToTarget on both players' values after each step.
class BattleResultSkillMethodPresenter {
 public:
  // Keeps all four references.
  BattleResultSkillMethodPresenter(PlayerType selfType, PlayerBattleResultInfoData& self,
                                   PlayerBattleResultInfoData& enemy, const RoundBattleResultSetting& setting,
                                   const ValueEngineSinks& sinks);
  ~BattleResultSkillMethodPresenter();

  void ResetRowData();
  void SetRowResult(RowBattleInfo rowBattleInfo);

  // Before the cards are compared.
  void StartGetHurtByCurse(float curseCount);
  void AddAuraValue(AuraType auraType, float auraValue);
  void StartGetHurtByPosBuff(float posBuffValue, PosBuffType posBuffType);
  void StartBarrierSkill();
  void StartWeakenAttackSkill();

  // The heroes' skills. `skillEffects` are those that land on this player, whoever cast them.
  void StartAppendPierceAttack();
  void StartSetSkillEffectValue(const std::vector<SkillEffect>& skillEffects);
  void StartTransValueToMana();
  void StartTriggerGetBuffs();
  // Folds the row's additions into attack, mana, switch cards and win stars.
  void CalculateTotalValueBeforeStartTween();
  void StartCleanseBuff();
  void CleanNegativeBuffValue();
  void StartPlayDeBuffWardWorkAnim();
  void StartAddMaxValue();
  void StartDecMaxValue();

  // Attacking. The totals land in the player's RowTweenInfo.
  bool CanShieldBash() const;
  void CalculateTotalShieldBashValue();
  void CalculateGeneralAtkMultiplyValue(float factor);
  void CalculateTotalShieldBreakingBeforeShieldBreakingAttack();
  void CalculateTotalMagicAtkBeforeMagicAttack();
  void CalculateTotalLifeStealAtkBeforeLifeStealAttack();
  void CalculateTotalReflectAtkBeforeReflectAttack();
  void StealHp(float value);

  // Being attacked.
  void StartDecreaseBothHpAndShieldAtSameTime(float atkValue);
  void CalculatePercentReflectAtkValue(float atkValue);
  void CalculatePercentAbsorbValue(float atkValue);
  void AbsorbTransformation();
  // A fortified shield can't be ignored.
  void GetDamageWithHurtEffect(float atkValue, bool ignoreShield, HurtEffectType hurtEffectType);
  void OnlyDecreaseHp(float atkValue, bool canBeDead);
  void BeStolenSwitchPokerAmount(float value);

  // After the last row.
  void GetCurseByArcane(float curseCount);
  void DecMaxAdditionPokerManaOnce();
  void SetAllWinReflectPercentage(float value);
  void SetDecreaseAllHpAndShieldValue(float atkValue, bool ignoreShield);

  // Hurts are reported as negative values.
  void RegisterOnSetEffectValueOver(Callback<> action);
  void RegisterOnGetHurt(Callback<PlayerType, float, HurtEffectType> action);
  void RegisterOnDecreaseAllHp(Callback<PlayerType, float> action);
  void RegisterOnCleanseBuff(Callback<PlayerType, bool /*isPositive*/> action);
  void RegisterOnStealEnemySwitchPokerAmount(Callback<PlayerType, float> action);
  void RegisterOnTransEnemyHpToMana(Callback<PlayerType, float> action);

 private:
  std::unique_ptr<MethodContainer> methods_;
  Callback<> onSetEffectValueOver_;
  Callback<PlayerType, float> onDecreaseAllHp_;
};

// Both players' engines, linked: what one takes from the other, the other loses.
class ValueEngines {
 public:
  ValueEngines(PlayerBattleResultInfoData& self, PlayerBattleResultInfoData& opponent,
               RoundBattleResultSetting setting = {});

  BattleResultSkillMethodPresenter& operator[](PlayerType player) {
    return player == PlayerType::Self ? self_ : opponent_;
  }

  ValueEngineSinks Sinks;

 private:
  RoundBattleResultSetting setting_;
  BattleResultSkillMethodPresenter self_;
  BattleResultSkillMethodPresenter opponent_;
};

}  // namespace zandrel
