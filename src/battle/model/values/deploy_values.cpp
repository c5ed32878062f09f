/*
 * Moves one side's life, shield and mana through the stages of a round's opening. A stage's
 * SetTweeningData() sets bounds, start and end; CalculateChangeDelta() then copies start and end
 * into the tween, StartTweening() arms it and KeepTweening() advances it on each tick. Called too
 * early, CalculateChangeDelta() would copy the previous range. A small model beside this keeps
 * which hand slots have switched form.
 */
#include "battle/model/values/deploy_values.h"

#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

void LifeTweeningInfoData::RegisterOnValueChange(const Callback<>& onValueChange) {
  for (TweeningFloat* value : {&Hp, &Shield, &Mana}) value->RegisterOnValueChange(onValueChange);
}

void LifeTweeningInfoData::CalculateChangeDelta(float tweeningTime) {
  for (TweeningFloat* value : {&Hp, &Shield, &Mana}) value->SetTweenData(tweeningTime);
}

void LifeTweeningInfoData::StartTweening() {
  for (TweeningFloat* value : {&Hp, &Shield, &Mana}) value->StartTween();
}

void LifeTweeningInfoData::KeepTweening(float deltaTime) {
  for (TweeningFloat* value : {&Hp, &Shield, &Mana}) value->OnUpdate(deltaTime);
}

void LifeTweeningInfoData::SetCurrentToTarget() {
  for (TweeningFloat* value : {&Hp, &Shield, &Mana}) value->RecordCurrentToTarget();
}

// Bounds go first, since start and end are clamped to them as they are set. The change callback
// runs three times here: once for each bound and once for the start.
void LifeTweeningInfoData::SetRange_(TweeningFloat& value, int max, int currentMax, int start, int end) {
  value.SetMax(max);
  value.SetCurrentMax(currentMax);
  SetRange_(value, start, end);
}

void LifeTweeningInfoData::SetRange_(TweeningFloat& value, int start, int end) {
  value.SetCurrent(start);
  value.SetTarget(end);
}

void AppendHitTweeningInfoData::SetTweeningData(const StartNewRoundTweeningData& data) {
  SetRange_(Hp, data.MaxHp, data.CurrentMaxHp, data.FinishDrawEffectHp, data.FinishAppendHitHp);
  SetRange_(Shield, data.MaxShield, data.CurrentMaxShield, data.FinishDrawEffectShield, data.FinishAppendHitShield);
  // No bounds are passed for mana, so it keeps those it has; at the default of 0 there is no upper
  // bound.
  SetRange_(Mana, data.FinishDrawEffectMana, data.FinishAppendHitMana);
}

void StartNewRoundTweeningInfoData::SetTweeningData(const StartNewRoundTweeningData& data) {
  // Starts from the values at which the hit stage ends, so the two stages join without a jump.
  SetRange_(Hp, data.MaxHp, data.CurrentMaxHp, data.FinishAppendHitHp, data.FinishMasteryHp);
  SetRange_(Shield, data.MaxShield, data.CurrentMaxShield, data.FinishAppendHitShield, data.FinishMasteryShield);
  SetRange_(Mana, data.FinishAppendHitMana, data.FinishMasteryAndRoundGainMana);
}

void DeployingLifeTweeningInfoData::SetTweeningData(const DeployingLifeTweeningData& data) {
  SetRange_(Hp, data.MaxHp, data.CurrentMaxHp, data.DirtyHp, data.FreshHp);
  SetRange_(Shield, data.MaxShield, data.CurrentMaxShield, data.DirtyShield, data.FreshShield);
  SetRange_(Mana, data.ManaLimit, data.ManaLimit, data.DirtyMana, data.FreshMana);
}

void EvolvedHeroInBattleLocalModel::RecordAllSwitchedEvoSlots(const std::vector<bool>& switchedEvoIndexes) {
  // Clears the slots that a shorter list doesn't reach.
  ClearState();
  for (int slotId = 0; slotId < Count(switchedEvoIndexes); ++slotId) {
    RecordSingleSwitchedEvoSlot(switchedEvoIndexes[slotId], slotId);
  }
}

void EvolvedHeroInBattleLocalModel::RecordSingleSwitchedEvoSlot(bool state, int slotId) {
  // A slot outside the hand is logged and changes nothing.
  if (!HasIndex(hasEvolved_, slotId)) return LogError(Format("The hand has no slot {0}.", slotId));
  hasEvolved_[slotId] = state;
}

}  // namespace zandrel
