#include "net/steps.h"

namespace zandrel {

void QueuedCommandSequenceTrigger::Execute() {
  if (steps_.empty()) return;
  const int started = ++startedSteps_;
  BaseContinuouslySendQueuedCommand& step = *steps_.front().Pointer;
  step.RegisterOnEndOfExecuted([this, started] { OnStepEnded_(started); });
  step.RegisterOnFailOfExecuted([this, started] { OnStepFailed_(started); });
  step.Execute();
  onExecute_();
}

void QueuedCommandSequenceTrigger::Run(const std::vector<Step>& steps, Callback<> onEnd) {
  SetRequestCommands(steps);
  RegisterOnEndEvent(std::move(onEnd));
  Execute();
}

void QueuedCommandSequenceTrigger::OnStepEnded_(int started) {
  // A step is shared: it may end again later for someone who ran it without registering.
  if (started != startedSteps_ || steps_.empty()) return;
  steps_.pop_front();
  const int startedBefore = startedSteps_;
  if (steps_.empty()) onEnd_();
  // The end callback may have started a new run, whose first step must not be sent twice.
  if (startedSteps_ == startedBefore) Execute();
}

void QueuedCommandSequenceTrigger::OnStepFailed_(int started) {
  if (started != startedSteps_ || steps_.empty()) return;
  steps_.clear();
  ++startedSteps_;
  onFail_();
}

}  // namespace zandrel
