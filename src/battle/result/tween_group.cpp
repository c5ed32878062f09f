/*
 * Turns a battle step into moving numbers: the group lets the value engine set new targets, then
 * the player's presenter runs the shown values towards them and calls back at the end. In All mode
 * the values move in one shared run; in OneOnOne one run follows another until no value is left
 * off its target. OnUpdate drives both the values and the delayed end of a run, so a started run
 * needs it each frame. The engine has to work before the tween starts, because the start reads
 * which value changed last.
 */
#include "battle/result/tween_group.h"

#include <cmath>

namespace zandrel {
namespace {

// Serves both as the length of a value's tween and as the delay before EndTween_. If the two
// differed, the end would cut a value short or leave it standing.
constexpr float kTweenTime = 0.5f;

}  // namespace

PlayerBattleResultInfoTweenPresenter::PlayerBattleResultInfoTweenPresenter(PlayerType selfType,
                                                                           PlayerBattleResultInfoData& data)
    : selfType_(selfType), data_(data) {
  // Only sets a flag, so ten changes within one frame still lead to a single OnValueChange call
  // from OnUpdate.
  data_.RegisterOnValueChange([this] { needRefreshValue_ = true; });
}

// The registered lambda holds this, so it is taken back before the presenter goes; the data may
// live on and change again.
PlayerBattleResultInfoTweenPresenter::~PlayerBattleResultInfoTweenPresenter() { data_.RegisterOnValueChange(nullptr); }

void PlayerBattleResultInfoTweenPresenter::StartTween(UpdateMode mode) {
  updateMode_ = mode;
  Move_(data_.InfoType());
}

// Runs the end step within the call, so the callbacks must be registered beforehand. In OneOnOne
// mode a value that is still off its target gets its own run first, and the callbacks wait for
// that.
void PlayerBattleResultInfoTweenPresenter::EndAtOnce(UpdateMode mode) {
  updateMode_ = mode;
  EndTween_();
}

// Cancelling the delayed EndTween_ means that neither tween-over callback runs for the dropped
// run.
void PlayerBattleResultInfoTweenPresenter::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  data_.AllStopTween();
}

void PlayerBattleResultInfoTweenPresenter::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  // The flag is cleared before the call, so a change made inside OnValueChange is kept for the
  // next frame. The values move further down, so their changes too are reported one frame later.
  if (std::exchange(needRefreshValue_, false)) OnValueChange(selfType_);

  if (updateMode_ == UpdateMode::All) return data_.UpdateAll(deltaTime);
  // The total damage keeps moving while another value has its turn. The test stops it from
  // advancing twice in a frame when it is the current value itself.
  if (infoType_ != BattleResultInfoType::TotalDamage) data_.TotalDamage.OnUpdate(deltaTime);
  data_.GetTweenType(infoType_).OnUpdate(deltaTime);
}

void PlayerBattleResultInfoTweenPresenter::Move_(BattleResultInfoType type) {
  infoType_ = type;
  if (updateMode_ == UpdateMode::All) {
    data_.SetAllTweenData(kTweenTime);
    data_.AllStartTween();
  } else {
    data_.GetTweenType(type).SetTweenData(kTweenTime);
    data_.GetTweenType(type).StartTween();
  }
  // The end comes by time and not by watching the values. Three values that are off target take
  // about 3 * 0.5 = 1.5 in OneOnOne mode, but 0.5 in All mode.
  eventInvoker_.Invoke(this, &PlayerBattleResultInfoTweenPresenter::EndTween_, kTweenTime);
}

void PlayerBattleResultInfoTweenPresenter::EndTween_() {
  if (updateMode_ == UpdateMode::All) {
    data_.SetAllValueToTarget();
  } else {
    TweeningFloat& value = data_.GetTweenType(infoType_);
    value.SetValueToTarget();
    // A target beyond the bounds can't be reached, and would be tried for ever.
    value.RecordCurrentToTarget();
    // When another value is waiting, its run is already started here and the callbacks are put off
    // until the last one ends.
    if (MoveNext_()) return;
  }
  // Set before the callbacks, since OnTweenOver may start the next step. If it starts one in All
  // mode, a reset after the call would turn that run into OneOnOne.
  updateMode_ = UpdateMode::OneOnOne;
  OnTweenOver();
  OnTweenOverForAnim();
}

// Searches from the first enum value each time, so a value that got a new target during the last
// run is found wherever it stands in the order. Returns false when nothing is left to move.
bool PlayerBattleResultInfoTweenPresenter::MoveNext_() {
  for (const BattleResultInfoType type : EnumValues<BattleResultInfoType>()) {
    const TweeningFloat& value = data_.GetTweenType(type);
    // NaN compares unequal to every number, so a value with such a target could be picked again
    // and again, and the step would not end.
    if (value.IsReachTarget() || std::isnan(value.GetTarget())) continue;
    Move_(type);
    return true;
  }
  return false;
}

// Members are built in the order of their declaration, so values_ and setting_ must stay declared
// ahead of engines_ and the two tweens. Destruction runs the other way round, which lets the
// tweens unregister from data that values_ still gives access to.
PlayerBattleResultInfoTweenGroup::PlayerBattleResultInfoTweenGroup()
    : engines_(values_->GetSelfInfo(), values_->GetOpponentInfo(), *setting_),
      selfTween_(PlayerType::Self, values_->GetSelfInfo()),
      opponentTween_(PlayerType::Opponent1, values_->GetOpponentInfo()) {}

void PlayerBattleResultInfoTweenGroup::ResetRowData(PlayerType player) {
  Engine(player).ResetRowData();
  Info(player).ResetRowData();
}

void PlayerBattleResultInfoTweenGroup::ForceQuit() {
  for (const PlayerType player : kPlayerTypes) Tween_(player).ForceQuit();
}

void PlayerBattleResultInfoTweenGroup::OnUpdate(float deltaTime) {
  for (const PlayerType player : kPlayerTypes) Tween_(player).OnUpdate(deltaTime);
}

void PlayerBattleResultInfoTweenGroup::RegisterOnTweenOver(PlayerType player, Callback<> action) {
  Tween_(player).OnTweenOver = std::move(action);
}

void PlayerBattleResultInfoTweenGroup::RegisterOnTweenOverForAnim(PlayerType player, Callback<> action) {
  Tween_(player).OnTweenOverForAnim = std::move(action);
}

void PlayerBattleResultInfoTweenGroup::RegisterOnValueChange(PlayerType player, Callback<PlayerType> action) {
  Tween_(player).OnValueChange = std::move(action);
}

void PlayerBattleResultInfoTweenGroup::StartTween(PlayerType player) {
  Engine(player).CalculateTotalValueBeforeStartTween();
  Tween_(player).StartTween(UpdateMode::All);
}

void PlayerBattleResultInfoTweenGroup::StartAddMaxValue(PlayerType player) {
  Engine(player).StartAddMaxValue();
  Tween_(player).StartTween(UpdateMode::All);
}

void PlayerBattleResultInfoTweenGroup::StartDecMaxValue(PlayerType player) {
  Engine(player).StartDecMaxValue();
  Tween_(player).StartTween(UpdateMode::All);
}

void PlayerBattleResultInfoTweenGroup::StartShieldBash(PlayerType player) {
  // Without a bash the values jump to their targets and the callbacks run before this returns, so
  // the waiting phase goes on as usual.
  if (!Engine(player).CanShieldBash()) return Tween_(player).EndAtOnce(UpdateMode::All);
  Engine(player).CalculateTotalShieldBashValue();
  Tween_(player).StartTween(UpdateMode::All);
}

void PlayerBattleResultInfoTweenGroup::StartDecreaseBothHpAndShieldAtSameTime(PlayerType player, float atk) {
  Engine(player).StartDecreaseBothHpAndShieldAtSameTime(atk);
  Tween_(player).StartTween(UpdateMode::All);
}

void PlayerBattleResultInfoTweenGroup::DecMaxPokerManaOnce(PlayerType player) {
  Engine(player).DecMaxAdditionPokerManaOnce();
  Tween_(player).StartTween(UpdateMode::All);
}

void PlayerBattleResultInfoTweenGroup::StartDecreaseAllHp(PlayerType player, float atk) {
  Engine(player).SetDecreaseAllHpAndShieldValue(atk, /*ignoreShield=*/true);
  Tween_(player).StartTween(UpdateMode::All);
}

void PlayerBattleResultInfoTweenGroup::StartGetHurtByCurse(PlayerType player, float curseCount) {
  // No engine call is made for 0, so no new target arises from the curse.
  if (curseCount == 0) return Tween_(player).EndAtOnce(UpdateMode::OneOnOne);
  Engine(player).StartGetHurtByCurse(curseCount);
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::StartGetHurtByPosBuff(PlayerType player, float value, PosBuffType type) {
  Engine(player).StartGetHurtByPosBuff(value, type);
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::StartBarrierSkill(PlayerType player) {
  Engine(player).StartBarrierSkill();
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::StartWeakenAttackSkill(PlayerType player) {
  Engine(player).StartWeakenAttackSkill();
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::StartCalculateGeneralAtkMultiplyFactor(PlayerType player, float factor) {
  // Multiplying by 1 changes nothing, so no run is spent on it. The comparison is exact: a factor
  // of 1.01 goes through the engine and a normal tween.
  if (factor == 1) return Tween_(player).EndAtOnce(UpdateMode::OneOnOne);
  Engine(player).CalculateGeneralAtkMultiplyValue(factor);
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::StartDecreaseHpAndShield(PlayerType player, float atk, bool ignoreShield,
                                                                HurtEffectType hurtEffectType) {
  Engine(player).GetDamageWithHurtEffect(atk, ignoreShield, hurtEffectType);
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::StartStealHp(PlayerType player, float atk) {
  Engine(player).StealHp(atk);
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::AbsorbTransformation(PlayerType player) {
  Engine(player).AbsorbTransformation();
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::SetAllWinReflectPercentage(PlayerType player, float value) {
  Engine(player).SetAllWinReflectPercentage(value);
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

void PlayerBattleResultInfoTweenGroup::GetCurseByArcane(PlayerType player, float curseCount) {
  Engine(player).GetCurseByArcane(curseCount);
  // Both engine calls come before the one StartTween, so a single chain of runs covers the changes
  // of both.
  Engine(player).StartTriggerGetBuffs();
  Tween_(player).StartTween(UpdateMode::OneOnOne);
}

PlayerBattleResultInfoTweenPresenter& PlayerBattleResultInfoTweenGroup::Tween_(PlayerType player) {
  // Any type other than Self gets the opponent's tween, and that one reports its changes as
  // Opponent1.
  return player == PlayerType::Self ? selfTween_ : opponentTween_;
}

}  // namespace zandrel
