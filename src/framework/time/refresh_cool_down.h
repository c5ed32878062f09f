// A cool-down that clears itself, for what should be refreshed at most so often. It runs on the device's monotonic
// clock, so that neither a setting of the phone's clock nor a change of its zone holds it or ends it early.
#pragma once

#include <optional>

#include "framework/time/date_time.h"

namespace zandrel {

class RefreshCoolDownTool {
 public:
  void SetCoolDownDuration(float seconds) { coolDownDuration_ = seconds; }
  // Starting it again restarts the whole duration.
  void StartCoolDown() { end_ = SystemClock::Monotonic() + TimeSpan::FromSeconds(coolDownDuration_); }
  void StopCoolDown() { end_.reset(); }
  bool IsCoolDowning() const { return end_ && SystemClock::Monotonic() < *end_; }

 private:
  float coolDownDuration_ = 180;
  std::optional<TimeSpan> end_;
};

}  // namespace zandrel
