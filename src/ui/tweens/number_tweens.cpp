/*
 * Three tools that advance by the time passed to OnUpdate and report through callbacks. The two
 * kinds of count share NumberAt, which works out the number from the whole elapsed time, so
 * rounding doesn't add up over the frames.
 */
#include "ui/tweens/number_tweens.h"

#include <cmath>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

// Truncated, so a count lags towards its start in either direction.
int NumberAt(int start, int target, float elapsed, float duration) {
  if (elapsed >= duration) return target;
  // Widened first, since the difference of two ints can overflow an int. A quarter of the way from
  // 10 to 20 gives 12, and from 20 to 10 gives 18.
  const auto change = static_cast<float>(int64_t{target} - start);
  return ToInt(static_cast<double>(start) + std::trunc(elapsed / duration * change));
}

}  // namespace

void SlowlyChangingNumberTool::SetStartNumber(int startNumber, float duration) {
  startNumber_ = startNumber;
  performanceDuration_ = duration;
}

void SlowlyChangingNumberTool::StartPlayNumber(int targetNumber) {
  targetNumber_ = targetNumber;
  passingEffectTime_ = 0;
  isEffectStart_ = true;
}

void SlowlyChangingNumberTool::OnUpdate(float deltaTime) {
  if (!isEffectStart_) return;
  passingEffectTime_ += deltaTime;
  const bool hasEnded = passingEffectTime_ >= performanceDuration_;
  // Settled before the callbacks, so that one which calls StartPlayNumber isn't undone here.
  isEffectStart_ = !hasEnded;
  const int number = NumberAt(startNumber_, targetNumber_, passingEffectTime_, performanceDuration_);
  if (number != startNumber_) onNumberAdditionEvent_(number);
  if (hasEnded) onPlayEffectEndEvent_.RunOnce();
}

void TickerTapeTimerTool::Start() {
  currentDot_ = 0;
  currentTimer_ = 0;
  singleTickPassingTime_ = totalDots_ > 0 ? duration_ / static_cast<float>(totalDots_) : 0;
  isTicking_ = true;
}

void TickerTapeTimerTool::Stop() {
  isTicking_ = false;
  onTickEvent_ = nullptr;
  onEndEvent_ = nullptr;
}

void TickerTapeTimerTool::OnUpdate(float deltaTime) {
  if (!isTicking_) return;
  currentTimer_ += deltaTime;
  // Without a tick length, for want of a duration or of dots, all ticks are due at once.
  int due = singleTickPassingTime_ > 0 ? FloorToInt(currentTimer_ / singleTickPassingTime_) : totalDots_;
  if (due > 0) currentTimer_ = 0;
  // A long frame can owe several ticks, and a tick's callback may call Stop, which must end the
  // loop.
  for (; due > 0 && isTicking_ && currentDot_ < totalDots_; --due) {
    ++currentDot_;
    onTickEvent_();
  }
  if (!isTicking_ || currentDot_ < totalDots_) return;
  // Copied because Stop clears the member. Running it last lets it register callbacks and start a
  // new run.
  const Callback<> onEnd = onEndEvent_;
  Stop();
  onEnd();
}

void AddNumberQueueCalculator::OnUpdate(float deltaTime) {
  // Finished counts go at the start of the next update, so during the loop the vector can only
  // grow.
  std::erase_if(queueEvents_, [](const AddNumberQueueData& effect) { return effect.IsNeedDestroy; });
  // By index, since a callback may add an effect.
  for (size_t i = queueEvents_.size(); i-- > 0;) {
    AddNumberQueueData& effect = queueEvents_[i];
    const AddNumberEventData& request = effect.Request;
    effect.PassingTime += deltaTime;
    effect.IsNeedDestroy = effect.PassingTime >= request.Duration;
    request.OnNumberAdditionEffectEvent(
        NumberAt(request.StartNumber, request.TargetNumber, effect.PassingTime, request.Duration));
    // Looked up anew, as the callback may have added an effect and moved the vector's storage,
    // which leaves the references above dangling.
    if (queueEvents_[i].IsNeedDestroy) queueEvents_[i].Request.OnPlayFinishedEvent();
  }
}

}  // namespace zandrel
