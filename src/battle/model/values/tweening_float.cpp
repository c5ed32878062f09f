/*
 * Clamps a displayed number to its bounds and runs it in a straight line from a stored start to a
 * stored end. Setting the current value or a bound notifies the listener; setting the target alone
 * doesn't.
 */
#include "battle/model/values/tweening_float.h"

#include <algorithm>

namespace zandrel {

TweeningFloat TweeningFloat::Unlimited() {
  TweeningFloat value;
  value.SetEnableLimitOption(false);
  return value;
}

void TweeningFloat::SetMax(float max) {
  max_ = max;
  SetCurrentMax(max);
}

void TweeningFloat::SetCurrentMax(float currentMax) {
  currentMax_ = Limited_(currentMax, max_);
  // Both are clamped again: if the bound drops from 100 to 80, a current 90 becomes 80. Raising it
  // later doesn't bring the 90 back.
  SetTarget(target_);
  SetCurrent(current_);
}

void TweeningFloat::SetCurrent(float value) {
  current_ = Limited_(value, currentMax_);
  onValueChange_();
}

void TweeningFloat::SetAllValue(float value) {
  SetTarget(value);
  SetCurrent(value);
}

void TweeningFloat::CalculateTargetValue(CalculateMethod method, float value) {
  switch (method) {
    case CalculateMethod::Set:
      return SetTarget(value);
    case CalculateMethod::Add:
      return AddTarget(value);
    case CalculateMethod::Multiply:
      return MultiplyTarget(value);
  }
}

void TweeningFloat::RecordCurrentToTarget() {
  StopTween();
  SetTarget(current_);
}

void TweeningFloat::SetValueToTarget() {
  StopTween();
  SetCurrent(target_);
}

void TweeningFloat::StartTween() {
  isTweening_ = true;
  passedTime_ = 0;
}

void TweeningFloat::StopTween() {
  isTweening_ = false;
  passedTime_ = 0;
}

void TweeningFloat::OnUpdate(float deltaTime) {
  if (!isTweening_) return;
  passedTime_ += deltaTime;
  const float change = tween_.End - tween_.Start;
  // With no change or a duration of 0 the value lands on its end at once, which also avoids
  // dividing by 0.
  if (change != 0 && passedTime_ < tween_.Duration) {
    SetCurrent(tween_.Start + change * (passedTime_ / tween_.Duration));
  } else {
    SetCurrent(tween_.End);
    StopTween();
  }
}

float TweeningFloat::Limited_(float value, float upper) const {
  if (!enableLimitOption_) return value;
  // Bounds of 0 mean that no maximum was set; the minimum still holds.
  const bool hasUpperBound = max_ != 0 || min_ != 0;
  return std::max(hasUpperBound ? std::min(value, upper) : value, min_);
}

}  // namespace zandrel
