// The pause that a player must keep between cancelling an invitation to battle and sending another.
#pragma once

#include <optional>

#include "framework/time/date_time.h"

namespace zandrel {

class LastTimeCancelInviteFriendBattleLocalModel {
 public:
  // A reading of SystemClock::Monotonic, which no setting of the phone's clock moves.
  void SetLastCancelTime(TimeSpan monotonicTime) { lastCancelTime_ = monotonicTime; }
  bool CheckIsInInviteAgainCoolDown() const {
    return lastCancelTime_ && (SystemClock::Monotonic() - *lastCancelTime_).TotalSeconds() < kCoolDownSeconds;
  }

 private:
  static constexpr int kCoolDownSeconds = 10;

  std::optional<TimeSpan> lastCancelTime_;  // None yet: the scene's first invitation goes at once.
};

}  // namespace zandrel
