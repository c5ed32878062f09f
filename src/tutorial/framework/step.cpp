/*
 * Gives a step its record and its timed ending, and finds the registered step that a record's
 * StepName refers to.
 */
#include "tutorial/framework/step.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace zandrel {

void BaseTutorialStep::SetStepData(StepData data) {
  data_ = std::move(data);
  eventInvoker_.CancelAllInvoke();
}

void BaseTutorialStep::OnUpdate(float deltaTime) {
  // The hook goes first, so a step still gets this frame when a delay that runs out in it ends the
  // step.
  OnUpdateHook_(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void BaseTutorialStep::EndAfter_(float seconds) {
  eventInvoker_.Invoke([this] { onExecuteEnd_(); }, seconds);
}

BaseTutorialStep& IStepParser::GetStep(const StepData& stepData) const {
  if (const auto found = steps_.find(stepData.StepName); found != steps_.end()) return *found->second;
  Log(LogLevelEnum::Fatal, "Cannot find step name : " + stepData.StepName);
  throw std::runtime_error("cant find step of :" + stepData.StepName);
}

}  // namespace zandrel
