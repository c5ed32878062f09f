/*
 * Adds the tick's time to three kinds of delayed actions and runs those that are due inside the
 * same call. The update loops go by index and read the size anew, so an entry that a running
 * action appends is reached in the same pass. Spent entries are erased outside the loops: after it
 * in EventInvoker, before it in the other two.
 */
#include "framework/time/event_invoker.h"

#include <algorithm>

#include "engine/base/cause.h"

namespace zandrel {

TimeEvent::TimeEvent(Action triggerEvent, float triggerTime)
    : triggerEvent_(std::move(triggerEvent)), triggerTime_(triggerTime), cause_(Cause::Current()) {}

void TimeEvent::Invoke(float triggerTime) {
  triggerTime_ = triggerTime;
  passedTime_ = 0;
  state_ = State::Armed;
  cause_ = Cause::Current();
}

void TimeEvent::PassTime(float deltaTime) {
  if (!IsPending()) return;
  passedTime_ += deltaTime;
  if (passedTime_ < triggerTime_) return;
  // Set before the action runs, or an action that schedules itself again would have its Armed
  // state overwritten.
  state_ = State::Fired;
  const Cause::Scope cause(cause_);
  triggerEvent_();  // Last: the action may arm this event again, or move it by growing its list.
}

EventInvoker::EventInvoker() = default;
EventInvoker::~EventInvoker() = default;

void EventInvoker::Invoke(Action action, float triggerTime) {
  // An equal action is armed again in place, even after it has fired or been cancelled.
  if (TimeEvent* event = TryGetEventByAction_(action)) return event->Invoke(triggerTime);
  events_.emplace_back(std::move(action), triggerTime);
}

void EventInvoker::CancelInvoke(const Action& action) {
  if (TimeEvent* event = TryGetEventByAction_(action)) event->Cancel();
}

void EventInvoker::CancelAllInvoke() {
  for (TimeEvent& event : events_) event.Cancel();
  // Erasing during an update would shift the entries under OnUpdate's loop, which cleans up at its
  // end instead.
  if (!isUpdating_) DropSpentLambdas_();
}

void EventInvoker::OnUpdate(float deltaTime) {
  if (events_.empty()) return;
  // Left set by an action that throws, which only postpones the clean-up to the end of the next tick.
  isUpdating_ = true;
  for (size_t i = 0; i < events_.size(); ++i) events_[i].PassTime(deltaTime);
  isUpdating_ = false;
  DropSpentLambdas_();
}

TimeEvent* EventInvoker::TryGetEventByAction_(const Action& action) {
  const auto event = std::ranges::find(events_, action, &TimeEvent::GetTriggerEvent);
  return event != events_.end() ? &*event : nullptr;
}

// A member function keeps its place, which fixes its turn; a lambda can never be scheduled again.
void EventInvoker::DropSpentLambdas_() {
  std::erase_if(events_,
                [](const TimeEvent& event) { return !event.IsPending() && !event.GetTriggerEvent().IsComparable(); });
}

void ArgEventInvoker::Invoke(Callback<> action, float triggerTime, int repeatCount) {
  events_.push_back({std::move(action), triggerTime, repeatCount == kForever ? kForever : std::max(repeatCount, 1)});
}

void ArgEventInvoker::CancelAllInvoke() {
  for (ArgTimeEvent& event : events_) event.RepeatCount = 0;
}

void ArgEventInvoker::OnUpdate(float deltaTime) {
  std::erase_if(events_, [](const ArgTimeEvent& event) { return event.RepeatCount == 0; });
  if (!active_) return;
  for (size_t i = 0; i < events_.size(); ++i) {
    ArgTimeEvent& event = events_[i];
    event.PassedTime += deltaTime;
    if (event.RepeatCount == 0 || event.PassedTime < event.TriggerTime) continue;
    // The surplus is dropped: a tick of 2.5 with a trigger time of 1 gives one run, not two.
    event.PassedTime = 0;
    // Counted before the action runs: if that calls CancelAllInvoke, a later decrement would turn
    // its 0 into -1, which is kForever.
    if (event.RepeatCount != kForever) --event.RepeatCount;
    event.TriggerEvent();
  }
}

void DelayQueueEventTrigger::Invoke(Callback<> action, float delayTime) {
  eventQueue_.push_back({std::move(action), delayTime});
}

void DelayQueueEventTrigger::OnUpdate(float deltaTime) {
  std::erase_if(eventQueue_, [](const QueueEvent& event) { return event.IsEventTriggered; });
  for (size_t i = 0; i < eventQueue_.size(); ++i) {
    QueueEvent& event = eventQueue_[i];
    // Compared before this tick's time is added: with a delay of 1 and ticks of 0.5 the checks see
    // 0, 0.5, 1 and 1.5, so the action runs in the fourth tick.
    event.IsEventTriggered = event.PassingDuration > event.TargetTime;
    event.PassingDuration += deltaTime;
    if (event.IsEventTriggered) event.TriggerEvent();
  }
}

}  // namespace zandrel
