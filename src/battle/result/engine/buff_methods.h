// The effect methods that give buffs rather than numbers, and the damage that curses and burning rows deal.
#pragma once

#include "battle/model/rules/buff_rules.h"
#include "battle/result/engine/method_base.h"

namespace zandrel {

class GetBuffMethod : public MethodBase {
 public:
  explicit GetBuffMethod(MethodHelper& helper);

  void ResetRowData() override;
  void StartRound() { alreadyTransTeamCurse_ = 0; }

  // Reports the buffs gathered so far, one for each type.
  void StartTriggerGetBuffs();
  void StartCleanBuff();
  void StartCheckDeBuffWardWork();
  void CleanNegativeBuffValue();
  void CurseHero(float curseCount);
  void StartGetHurtByCurse(float curseCount);

  Callback<PlayerType, bool> OnCleanseBuff;  // True for the positive buffs.

 private:
  void SetUpBuffs_();
  void SetUpCurses_();
  void GetPositiveBuff_(float value, BuffType type);
  void GetNegativeBuff_(float value, BuffType type);
  void Lock_(float rounds, BattleResultInfoType counter, BuffType type);
  void TransferCurses_(float most);
  bool HasTeamBuff_(TeamBuffType type) const;
  float CurseFactor_(TeamBuffType type) const;

  BuffRecorder buffRecorder_;
  bool isNeedCleansePositiveBuff_ = false;
  bool isNeedCleanseNegativeBuff_ = false;
  bool isDeBuffWardWork_ = false;
  float alreadyTransTeamCurse_ = 0;  // A curse on the enemy's bench moves only once a round.
};

// NoEffect for an effect that lays no buff on a row.
PosBuffType PosBuffTypeOf(EffectType type);

class GetPosBuffMethod : public MethodBase {
 public:
  using MethodBase::MethodBase;

  void DealSkill(const SkillEffect& effect) override;
  void StartGetHurtByPosBuff(float posBuffValue, PosBuffType posBuffType);
  void PosBuffWeakenEnemyMagicAttack();
};

}  // namespace zandrel
