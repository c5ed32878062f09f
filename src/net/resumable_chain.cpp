/*
 * Runs steps in order, each under a recovery handler that sends a failed call again or moves on,
 * while a turn number shuts out callbacks of steps already over.
 */
#include "net/resumable_chain.h"

namespace zandrel {

ResumableChain::Step ResumableChain::Do(Callback<> action) {
  return Read([action = std::move(action)](const Callback<>& next) {
    action();
    next();
  });
}

void ResumableChain::Run(std::vector<Step> steps, Callback<> onEnd) {
  steps_ = std::move(steps);
  onEnd_ = std::move(onEnd);
  StartStep_(0);
}

void ResumableChain::StartStep_(std::size_t index) {
  const int turn = ++turn_;
  // The turn was raised here too, so a second `next` from the last step can't run `onEnd_` again.
  if (index == steps_.size()) return lanes_->RunWithRecovery({}, onEnd_);

  // A copy, since a step that calls `Run` as it starts replaces `steps_`.
  const Step step = steps_[index];
  const Callback<> next = [this, turn, index] {
    if (turn == turn_) StartStep_(index + 1);
  };
  const auto recover = [this, turn, next, skips = step.IsSkippedOnFailure](const CallFailure& failure,
                                                                           const Callback<>& sendAgain) {
    const bool isRead = failure.Kind == CallKind::Read;
    // A read that a step over now had sent is sent again for whoever waits on it.
    if (turn != turn_) return isRead ? sendAgain() : void();
    skips || !isRead ? next() : sendAgain();
  };
  lanes_->RunWithRecovery(recover, [&] { step.Start(next); });
}

}  // namespace zandrel
