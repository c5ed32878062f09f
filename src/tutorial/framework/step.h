// The base of the objects that carry a section's records out, and the way from a record's name to its step.
#pragma once

#include <map>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "tutorial/framework/display.h"
#include "tutorial/framework/section.h"

namespace zandrel {

// A scene has one object of each step class, which runs again at each record that names it. Steps need no binding.
class BaseTutorialStep {
 public:
  static constexpr bool kAutoBind = true;
  virtual ~BaseTutorialStep() = default;

  // Also drops the delays that a skip left pending.
  void SetStepData(StepData data);
  void RegisterOnExecuteEnd(Callback<> onEnd) { onExecuteEnd_ = std::move(onEnd); }
  virtual void Active() = 0;
  // Only while it is the running step.
  void OnUpdate(float deltaTime);
  int GetSteps() const { return nextStepCount_; }

 protected:
  virtual void OnUpdateHook_(float /*deltaTime*/) {}
  void Display_() { display_->DisplayByData(data_); }
  void EndAfter_(float seconds);

  Inject<TutorialElementDisplayHandler> display_;
  // The next step has started by the time this returns. It does nothing once the section has moved on.
  Callback<> onExecuteEnd_;
  StepData data_;
  int nextStepCount_ = 1;
  EventInvoker eventInvoker_;
};

// Each scene binds a class derived from this, whose constructor lists its steps: `Add_<TalkStep>("")`.
class IStepParser {
 public:
  virtual ~IStepParser() = default;

  // Throws for a name that the scene lacks.
  BaseTutorialStep& GetStep(const StepData& stepData) const;

 protected:
  template <class Step>
  void Add_(std::string name) {
    steps_[std::move(name)] = &*Inject<Step>();
  }

 private:
  std::map<std::string, BaseTutorialStep*> steps_;
};

}  // namespace zandrel
