/*
 * Combines two speeds into the engine's time scale: one for the course of the battle, one that the
 * replay's controls choose. Changes end in SetTimeScale_, which multiplies the two, so neither
 * overwrites the other.
 */
#include "battle/model/time_scale.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "framework/text/format.h"

namespace zandrel {

ReplaySpeedInfo::ReplaySpeedInfo(std::vector<float> speedOption) : speedOption_(std::move(speedOption)) {
  // Guarantees at least one option, which Select_ needs for its fall back to index 0.
  if (speedOption_.empty()) speedOption_ = {1};
  ResetToDefault();
}

void ReplaySpeedInfo::Select_(std::size_t index) {
  // With three options, index 3 wraps to 0. Pause leaves the index alone, so Play returns to the
  // speed chosen before.
  optionIndex_ = index < speedOption_.size() ? index : 0;
  currentSpeed_ = speedOption_[optionIndex_];
}

TimeScaleModel::TimeScaleModel() {
  Log(LogLevelEnum::Debug, "Time  Initialize_ ");
  battleSpeed_->RecoverySpeed();
  ResetReplaySpeed();
}

void TimeScaleModel::BattleSpeedRecovery() {
  battleSpeed_->RecoverySpeed();
  SetTimeScale_();
}

void TimeScaleModel::BattleSpeedSlowDown() {
  battleSpeed_->SpeedSlowDown();
  SetTimeScale_();
}

void TimeScaleModel::BattleSpeedSpeedUp() {
  battleSpeed_->SpeedUp();
  SetTimeScale_();
}

void TimeScaleModel::ResetReplaySpeed() {
  replaySpeed_->ResetToDefault();
  SetTimeScale_();
}

void TimeScaleModel::StartReplay() {
  replaySpeed_->Play();
  SetTimeScale_();
}

void TimeScaleModel::PauseReplay() {
  replaySpeed_->Pause();
  SetTimeScale_();
}

void TimeScaleModel::ReplaySpeedUp(bool canSetTimeScale) {
  replaySpeed_->SpeedUp();
  // If false, the new speed is chosen but reaches the engine only with the next call that sets the
  // scale.
  if (canSetTimeScale) SetTimeScale_();
}

void TimeScaleModel::SetTimeScale_() {
  // Slow motion at 0.25 and a replay at 2 give 0.5; a paused replay gives 0 whatever the battle's
  // speed.
  const float scale = battleSpeed_->GetCurrentSpeed() * replaySpeed_->GetCurrentSpeed();
  Log(LogLevelEnum::Debug, Format("SetTimeScale_ : {0}", scale));
  World::Current().SetTimeScale(scale);
}

}  // namespace zandrel
