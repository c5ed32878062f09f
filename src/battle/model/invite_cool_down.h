// The pause that a player must keep between cancelling an invitation to battle and sending another.
#pragma once

#include "framework/time/date_time.h"

namespace zandrel {

class LastTimeCancelInviteFriendBattleLocalModel {
 public:
  void SetLastCancelTime(DateTime time) { lastCancelTime_ = time; }
  bool CheckIsInInviteAgainCoolDown() const {
    return (DateTime::Now() - lastCancelTime_).TotalSeconds() < kCoolDownSeconds;
  }

 private:
  static constexpr int kCoolDownSeconds = 10;

  DateTime lastCancelTime_;  // None yet: the scene's first invitation goes at once.
};

}  // namespace zandrel
