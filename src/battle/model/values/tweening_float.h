// A displayed number that runs to its target instead of jumping, and stays within its bounds.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

enum class CalculateMethod { Set, Add, Multiply };

// Current and target lie between the minimum and the current maximum, and that lies below the maximum. While maximum
// and minimum are both 0 there is no upper bound. The owner ticks it.
class TweeningFloat {
 public:
  TweeningFloat() = default;
  static TweeningFloat Unlimited();

  void SetMax(float max);  // The current maximum too.
  void SetMin(float min) { min_ = min; }
  void SetCurrentMax(float currentMax);
  void SetEnableLimitOption(bool enable) { enableLimitOption_ = enable; }

  void SetCurrent(float value);
  void SetTarget(float value) { target_ = Limited_(value, currentMax_); }
  void SetAllValue(float value);
  void AllReset() { SetAllValue(0); }
  void AddTarget(float value) { SetTarget(target_ + value); }
  void MultiplyTarget(float value) { SetTarget(target_ * value); }
  void CalculateTargetValue(CalculateMethod method, float value);

  // Both stop the tween: the first where it stands, the second at the target.
  void RecordCurrentToTarget();
  void SetValueToTarget();

  // Prepares a tween to the present target. It ends there even if the target changes.
  void SetTweenData(float tweenTime) { tween_ = {tweenTime, current_, target_}; }
  void StartTween();
  void StopTween();
  void OnUpdate(float deltaTime);

  float GetMax() const { return max_; }
  float GetMin() const { return min_; }
  float GetCurrentMax() const { return currentMax_; }
  float GetTarget() const { return target_; }
  float GetCurrent() const { return current_; }
  bool IsReachTarget() const { return current_ == target_; }
  bool CanTween() const { return isTweening_; }
  float PassTime() const { return passedTime_; }

  // Runs whenever current or the current maximum has been set.
  void RegisterOnValueChange(Callback<> onValueChange) { onValueChange_ = std::move(onValueChange); }

 private:
  struct TweenData {
    float Duration = 0;
    float Start = 0;
    float End = 0;
  };

  float Limited_(float value, float upper) const;

  float max_ = 0;
  float min_ = 0;
  float currentMax_ = 0;
  float current_ = 0;
  float target_ = 0;
  bool enableLimitOption_ = true;
  bool isTweening_ = false;
  float passedTime_ = 0;
  TweenData tween_;
  Callback<> onValueChange_;
};

}  // namespace zandrel
