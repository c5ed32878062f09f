#include "net/steps.h"

namespace zandrel {

void QueuedCommandSequenceTrigger::Execute() {
  if (steps_.empty()) return;
  ++startedSteps_;
  BaseContinuouslySendQueuedCommand& step = *steps_.front().Pointer;
  step.RegisterOnEndOfExecuted({this, &QueuedCommandSequenceTrigger::OnStepEnded_});
  step.Execute();
  onExecute_();
}

void QueuedCommandSequenceTrigger::Run(const std::vector<Step>& steps, Callback<> onEnd) {
  SetRequestCommands(steps);
  RegisterOnEndEvent(std::move(onEnd));
  Execute();
}

void QueuedCommandSequenceTrigger::OnStepEnded_() {
  // A step is shared: it may end again later for someone who ran it without registering.
  if (steps_.empty()) return;
  steps_.pop_front();
  const int startedBefore = startedSteps_;
  if (steps_.empty()) onEnd_();
  // The end callback may have started a new run, whose first step must not be sent twice.
  if (startedSteps_ == startedBefore) Execute();
}

}  // namespace zandrel
