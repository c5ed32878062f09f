/*
 * Drives the numbers that a side shows while a row is replayed, and writes the formulas behind its
 * skill values. Values_() lists the numbers in the order of their kinds, and both the lookup by
 * kind and the calls that go to all values run over that list. For a new row, ResetRowData() comes
 * first and RecordInitialData() after it.
 */
#include "battle/model/values/replay_values.h"

#include "battle/model/records/round_result.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

std::string NumberText(float value) { return NumberParseTool::GetMaxTwoDecimalPlacesString(value); }

}  // namespace

void SkillDetail::RecordMultiplyFormula(float multiplier, float multiplicand) {
  // Turned into text at once, so the operands are rounded here and can't be summed later.
  multiplyFormulas_.push_back(NumberText(multiplier) + " x " + NumberText(multiplicand));
}

std::string SkillDetail::GetFormula() const {
  std::string text;
  for (float value : fixedValues_) text += text.empty() ? NumberText(value) : " + " + NumberText(value);
  // Only a product that follows another term gets brackets: 30 x 2 and 10 x 3 without a fixed
  // value give "30 x 2 + (10 x 3)".
  for (const std::string& product : multiplyFormulas_) text += text.empty() ? product : " + (" + product + ")";
  return text;
}

void RowTweenInfo::Reset() {
  // A factor is neutral at 1, while the sums below are neutral at 0.
  MultiplyAtk.SetAllValue(1);
  ResetBattleEffect();
}

void RowTweenInfo::ResetBattleEffect() {
  for (TweeningFloat* value :
       {&MagicAtk, &LifeStealAtk, &ReflectAtk, &MagicReflectAtk, &LifeStealReflectAtk, &ShieldBreakingAtk, &SearingAtk,
        &SearingReflectAtk, &CurseMarkAtk, &CurseMarkReflectAtk, &AbsorbToHp, &AbsorbToShield, &WinStar, &AdditionAtk,
        &AdditionWinStar, &AdditionPokerMana, &AdditionSwitchPokerAmount}) {
    value->AllReset();
  }
}

TweeningFloat& PlayerBattleResultInfoData::GetTweenType(BattleResultInfoType type) {
  const auto values = Values_();
  // None and numbers outside the list both end at `none_`, so callers can write to the result
  // without a check.
  return HasIndex(values, type) ? *At(values, type) : none_;
}

void PlayerBattleResultInfoData::RegisterOnValueChange(const Callback<>& onValueChange) {
  for (TweeningFloat* value : Values_()) value->RegisterOnValueChange(onValueChange);
}

void PlayerBattleResultInfoData::RecordCurrentToTarget() {
  for (TweeningFloat* value : Values_()) value->RecordCurrentToTarget();
}

void PlayerBattleResultInfoData::SetAllValueToTarget() {
  for (TweeningFloat* value : Values_()) value->SetValueToTarget();
}

void PlayerBattleResultInfoData::SetAllTweenData(float tweenTime) {
  // Copies each value's current and target, so the targets must be set before this. A value
  // already at its target finishes on the first tick.
  for (TweeningFloat* value : Values_()) value->SetTweenData(tweenTime);
}

void PlayerBattleResultInfoData::AllStartTween() {
  for (TweeningFloat* value : Values_()) value->StartTween();
}

void PlayerBattleResultInfoData::AllStopTween() {
  for (TweeningFloat* value : Values_()) value->StopTween();
}

void PlayerBattleResultInfoData::UpdateAll(float deltaTime) {
  for (TweeningFloat* value : Values_()) value->OnUpdate(deltaTime);
}

void PlayerBattleResultInfoData::ResetRowData() {
  none_.AllReset();
  // Reset in place, because assigning a fresh object would drop the callbacks registered on its
  // values.
  RowTweenInfo.Reset();
  RowSkillDetailInfo = {};
  WorkBuff = {};
  NeedDisplayTeamAtk = NeedDisplayWinStar = false;
  HasPierceEffect = HasRevengeEffect = HasIncAtkEffect = HasDecAtkEffect = false;
}

void PlayerBattleResultInfoData::RecordInitialData(const RowResult& row) {
  // Filled by position: the order must be that of the struct's fields. As all are floats, a
  // swapped pair would still compile.
  RowInitialData = {Hp.GetCurrent(), Shield.GetCurrent(), PokerMana.GetCurrent(), SwitchPokerAmount.GetCurrent(),
                    GeneralAtk.GetCurrent()};
  // Must follow ResetRowData(), which puts the stars back to 0.
  RowTweenInfo.WinStar.SetAllValue(row.RowWinStarState.StartWinStar);
}

// By BattleResultInfoType.
auto PlayerBattleResultInfoData::Values_() -> std::array<TweeningFloat*, kValueCount> {
  // The type is written with its namespace because the member of the same name hides it. The
  // entries below must keep the enum's order: Hp has the number 2 and so stands third. A missing
  // entry would leave a null pointer at the end, which the loops would dereference.
  zandrel::RowTweenInfo& row = RowTweenInfo;
  return {&none_,
          &Shield,
          &Hp,
          &GeneralAtk,
          &row.AdditionAtk,
          &row.MultiplyAtk,
          &row.MagicAtk,
          &row.LifeStealAtk,
          &row.ReflectAtk,
          &PokerMana,
          &row.AdditionPokerMana,
          &SwitchPokerAmount,
          &row.AdditionSwitchPokerAmount,
          &LockArcaneCount,
          &LockSwitchPoker,
          &TotalDamage,
          &row.MagicReflectAtk,
          &row.LifeStealReflectAtk,
          &row.ShieldBreakingAtk,
          &row.SearingAtk,
          &row.SearingReflectAtk,
          &row.CurseMarkAtk,
          &row.CurseMarkReflectAtk,
          &row.AbsorbToHp,
          &row.AbsorbToShield,
          &row.WinStar,
          &row.AdditionWinStar};
}

}  // namespace zandrel
