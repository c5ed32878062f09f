/*
 * Adds up the time of the ticks in TimerBase and lets the derived timer spend it on whatever has
 * come due. A repeating timer keeps what is left over, so one long tick can run several cycles.
 * The counter at the end takes no time and moves by explicit calls.
 */
#include "framework/time/timers.h"

#include <algorithm>

// A repeating timer whose cycle takes no time would never catch up, so each runs one such cycle a tick.

namespace zandrel {

void TimerBase::OnUpdate(float deltaTime) {
  if (deltaTime < 0 || !running_) return;
  passedTime_ += deltaTime;
  CheckForTriggerEvent_();
}

void SimpleTimer::Initial() {
  passedTime_ = 0;
  reachTargetTime_ = false;
}

void SimpleTimer::CheckForTriggerEvent_() {
  while (!reachTargetTime_ && passedTime_ >= intervalTime_) {
    // Read before the event runs, since that may change the interval or the repeat setting.
    const bool runsAgain = repeat_ && intervalTime_ > 0;
    // Subtracting keeps the surplus: with an interval of 1 and 2.5 passed, a repeating timer runs
    // twice and keeps 0.5.
    passedTime_ -= intervalTime_;
    reachTargetTime_ = !repeat_;
    intervalEvent_();
    if (!runsAgain) return;
  }
}

void TimerEvent::ExecuteTriggerEvent() {
  if (!std::exchange(triggered_, true)) triggerEvent_();
}

void TimeEventHandler::Initial() {
  passedTime_ = 0;
  ResetEvents_();
}

void TimeEventHandler::ResetEvents_() {
  for (TimerEvent& event : timeEventList_) event.Initial();
}

void TimeEventChain::Initial() {
  TimeEventHandler::Initial();
  currentEventCount_ = 0;
  isAllEventTriggered_ = false;
}

void TimeEventChain::CheckForTriggerEvent_() {
  while (!isAllEventTriggered_ && currentEventCount_ < timeEventList_.size()) {
    TimerEvent& event = timeEventList_[currentEventCount_];
    if (passedTime_ < event.GetTriggerTime()) return;
    // Times are relative, so events of 1 and 2 run at 1 and 3.
    passedTime_ -= event.GetTriggerTime();
    // In a repeated round the event is still marked as triggered and wouldn't run.
    event.Initial();
    event.ExecuteTriggerEvent();
    if (++currentEventCount_ < timeEventList_.size()) continue;

    const bool takesTime =
        std::ranges::any_of(timeEventList_, [](const TimerEvent& e) { return e.GetTriggerTime() > 0; });
    const bool runsAgain = repeat_ && takesTime;
    // Settled before the callback, so that a call to Initial from there isn't overwritten.
    currentEventCount_ = 0;
    isAllEventTriggered_ = !repeat_;
    allEventTriggeredEvent_();
    if (!runsAgain) return;
  }
}

void TimeEventScheduler::CheckForTriggerEvent_() {
  // Goes on until a pass runs nothing: repeating with times 1 and 2, 3.5 passed runs both, leaves
  // 1.5 and runs the first again.
  while (RunDueEvents_()) {
    if (timeEventList_.empty() || !std::ranges::all_of(timeEventList_, &TimerEvent::IsTriggered)) continue;
    const float cycle = std::ranges::max_element(timeEventList_, {}, &TimerEvent::GetTriggerTime)->GetTriggerTime();
    if (repeat_) {
      passedTime_ -= cycle;
      ResetEvents_();
    }
    allEventTriggeredEvent_();
    if (cycle <= 0) return;
  }
}

bool TimeEventScheduler::RunDueEvents_() {
  bool anyRan = false;
  // Among events due in one tick the list order decides, not the trigger time.
  for (size_t i = 0; i < timeEventList_.size(); ++i) {
    TimerEvent& event = timeEventList_[i];
    if (event.IsTriggered() || event.GetTriggerTime() > passedTime_) continue;
    anyRan = true;
    event.ExecuteTriggerEvent();
  }
  return anyRan;
}

void CountDownTrigger::SetTriggerCount(int triggerCount) {
  triggerCount_ = currentCount_ = triggerCount;
  eventTriggered_ = false;
}

void CountDownTrigger::CountDown() {
  onCountDownEvent_(--currentCount_);
  // A count of 2 reports 1, then 0 and the end; a further call reports -1 without a second end.
  if (currentCount_ < 1 && !std::exchange(eventTriggered_, true)) onCountDownEndEvent_();
}

}  // namespace zandrel
