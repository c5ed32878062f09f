// Timers that their owner advances (intervals, sequences and time lines), a stopwatch and a counter.
#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace zandrel {

// Runs from its creation; Stop only pauses.
class TimerBase {
 public:
  virtual ~TimerBase() = default;

  virtual void Initial() = 0;
  void Start() { running_ = true; }
  void Stop() { running_ = false; }
  void SetRepeat(bool enable) { repeat_ = enable; }
  void OnUpdate(float deltaTime);

 protected:
  virtual void CheckForTriggerEvent_() = 0;

  float passedTime_ = 0;
  bool repeat_ = false;

 private:
  bool running_ = true;
};

// Fires once after its interval or, repeating, once for every interval that has passed.
class SimpleTimer : public TimerBase {
 public:
  void Initial() override;
  void SetIntervalTime(float time) { intervalTime_ = time; }
  void SetIntervalEvent(Callback<> action) { intervalEvent_ = std::move(action); }

 private:
  void CheckForTriggerEvent_() override;

  float intervalTime_ = 0;
  Callback<> intervalEvent_;
  bool reachTargetTime_ = false;
};

// A one-shot callback; its owner decides what the time is measured from.
class TimerEvent {
 public:
  TimerEvent(Callback<> callback, float triggerTime) : triggerEvent_(std::move(callback)), triggerTime_(triggerTime) {}

  float GetTriggerTime() const { return triggerTime_; }
  bool IsTriggered() const { return triggered_; }
  void Initial() { triggered_ = false; }
  void ExecuteTriggerEvent();

 private:
  Callback<> triggerEvent_;
  float triggerTime_;
  bool triggered_ = false;
};

class TimeEventHandler : public TimerBase {
 public:
  void Initial() override;
  void RegisterAllEventTriggeredEvent(Callback<> callback) { allEventTriggeredEvent_ = std::move(callback); }
  void AddTimeEvent(TimerEvent timeEvent) { timeEventList_.push_back(std::move(timeEvent)); }

 protected:
  void ResetEvents_();

  std::vector<TimerEvent> timeEventList_;
  Callback<> allEventTriggeredEvent_;
};

// Each event runs its own trigger time after the one before.
class TimeEventChain : public TimeEventHandler {
 public:
  void Initial() override;

 private:
  void CheckForTriggerEvent_() override;

  size_t currentEventCount_ = 0;
  bool isAllEventTriggered_ = false;
};

// Every event's time counts from the same start.
class TimeEventScheduler : public TimeEventHandler {
 private:
  void CheckForTriggerEvent_() override;
  bool RunDueEvents_();
};

// Reports every step down, and the end once, when the count falls below 1.
class CountDownTrigger {
 public:
  void SetTriggerCount(int triggerCount);
  void Initial() { SetTriggerCount(triggerCount_); }
  void RegisterOnCountDownEvent(Callback<int> callback) { onCountDownEvent_ = std::move(callback); }
  void RegisterOnCountDownEndEvent(Callback<> callback) { onCountDownEndEvent_ = std::move(callback); }
  void CountDown();

 private:
  int triggerCount_ = 1;
  int currentCount_ = 0;
  Callback<int> onCountDownEvent_;
  Callback<> onCountDownEndEvent_;
  bool eventTriggered_ = false;
};

}  // namespace zandrel
