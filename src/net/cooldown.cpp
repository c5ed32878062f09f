#include "net/cooldown.h"

namespace zandrel {

void ProtocolCooldownRecorder::RecordSendProtocolTime() {
  const DateTime now = hooks_->ServerTime();
  end_ =
      type_ == ProtocolCooldownType::OnTheHour ? now.Date().AddHours(now.Hour() + 1) : now.AddSeconds(durationSeconds_);
}

bool ProtocolCooldownRecorder::IsEnableSendProtocol() const {
  return !end_ || (*end_ - hooks_->ServerTime()).WholeSeconds() < 0;
}

void StaleAnswerCooldown::Record(bool hasPassed) {
  isStale_ = hasPassed;
  if (hasPassed) cooldown_.RecordSendProtocolTime();
}

}  // namespace zandrel
