// Delayed actions. Nothing here reads a clock: the owner calls OnUpdate from its own tick, and what is due runs inside
// that call.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/callback.h"

namespace zandrel {

// One delayed action, which can be armed again and again. It runs for the cause that armed it last
// (engine/base/cause.h), as a panel's page that opens once the panel has popped up is the tap's that opened it.
class TimeEvent {
 public:
  TimeEvent(Action triggerEvent, float triggerTime);

  void Invoke(float triggerTime);
  void Cancel() { state_ = State::Cancelled; }
  void PassTime(float deltaTime);

  bool IsPending() const { return state_ == State::Armed; }
  bool IsTriggered() const { return state_ == State::Fired; }
  const Action& GetTriggerEvent() const { return triggerEvent_; }

 private:
  enum class State { Armed, Fired, Cancelled };

  Action triggerEvent_;
  float triggerTime_;
  float passedTime_ = 0;
  State state_ = State::Armed;
  std::uint64_t cause_ = 0;
};

// Scheduling a member function that is already pending restarts its delay; every lambda is an event of its own. Events
// run in the order in which they were first scheduled, and one that an action adds is advanced in the same tick.
class EventInvoker {
 public:
  EventInvoker();
  ~EventInvoker();

  void Invoke(Action action, float triggerTime);
  void CancelInvoke(const Action& action);
  void CancelAllInvoke();
  void OnUpdate(float deltaTime);

  template <class T, class Method>
  void Invoke(T* object, Method method, float triggerTime) {
    Invoke(Action(object, method), triggerTime);
  }
  template <class T, class Method>
  void CancelInvoke(T* object, Method method) {
    CancelInvoke(Action(object, method));
  }

  int EventCount() const { return static_cast<int>(events_.size()); }

 private:
  TimeEvent* TryGetEventByAction_(const Action& action);
  void DropSpentLambdas_();

  std::vector<TimeEvent> events_;
  bool isUpdating_ = false;
};

// Delayed actions that carry an argument in their captures and may repeat. None can be cancelled on its own.
class ArgEventInvoker {
 public:
  static constexpr int kForever = -1;

  // Runs the action `repeatCount` times, `triggerTime` apart.
  void Invoke(Callback<> action, float triggerTime, int repeatCount = 1);
  void CancelAllInvoke();
  void SetActive(bool active) { active_ = active; }  // No time passes while inactive.
  void OnUpdate(float deltaTime);

 private:
  struct ArgTimeEvent {
    Callback<> TriggerEvent;
    float TriggerTime;
    int RepeatCount;  // The runs still due.
    float PassedTime = 0;
  };

  std::vector<ArgTimeEvent> events_;
  bool active_ = true;
};

// The queue of delayed actions that a whole scene shares. An entry fires in the tick after its delay has been exceeded,
// and can't be cancelled.
class DelayQueueEventTrigger {
 public:
  void Invoke(Callback<> action, float delayTime);
  void OnUpdate(float deltaTime);

 private:
  struct QueueEvent {
    Callback<> TriggerEvent;
    float TargetTime;
    float PassingDuration = 0;
    bool IsEventTriggered = false;
  };

  std::vector<QueueEvent> eventQueue_;
};

}  // namespace zandrel
