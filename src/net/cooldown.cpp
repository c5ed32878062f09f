/*
 * Holds back a repeated call until a recorded end time has passed, kept either on the monotonic
 * clock or as the server's next whole hour.
 */
#include "net/cooldown.h"

namespace zandrel {

void ProtocolCooldownRecorder::RecordSendProtocolTime() {
  end_.reset();
  hourEnd_.reset();
  if (type_ == ProtocolCooldownType::NextDurationTime) {
    end_ = SystemClock::Monotonic() + TimeSpan::FromSeconds(durationSeconds_);
  } else {
    const DateTime now = hooks_->ServerTime();
    // At 23:40 this adds 24 hours to the date, which gives the next midnight.
    hourEnd_ = now.Date().AddHours(now.Hour() + 1);
  }
}

bool ProtocolCooldownRecorder::IsEnableSendProtocol() const {
  if (hourEnd_) return (*hourEnd_ - hooks_->ServerTime()).WholeSeconds() < 0;
  return !end_ || (*end_ - SystemClock::Monotonic()).WholeSeconds() < 0;
}

void StaleAnswerCooldown::Record(bool hasPassed) {
  isStale_ = hasPassed;
  if (hasPassed) cooldown_.RecordSendProtocolTime();
}

}  // namespace zandrel
