/*
 * Splits the checkpoint times around the server's current time into the latest one passed and the
 * next one to come, and tells by the first whether its points are still to be shown. Both loops
 * need the times in ascending order.
 */
#include "modes/contest/panel/fight_reward_builder.h"

#include <algorithm>

#include "app/model/game_clock.h"

namespace zandrel {

bool ContestBattleFightRewardBuilder::IsNeedShowFightReward() const {
  if (state_->GetCheckPointTimes().empty()) return false;
  // The times differ until this checkpoint is stored as seen.
  return state_->GetLastCheckPointInfo().AddedPoints >= 1 &&
         GetCurrentCheckPointTime() != localData_->GetLastTimeSeenFightRewardCheckPointTime();
}

DateTime ContestBattleFightRewardBuilder::GetCurrentCheckPointTime() const {
  const std::vector<DateTime> times = state_->GetCheckPointTimes();
  if (times.empty()) return DateTime::MinValue();
  const DateTime now = clock_->GetAccuracyServerTime();
  DateTime current = times.front();
  // With checkpoints at 10, 12 and 14 o'clock and now 13, this ends on 12 and the search below
  // returns 14.
  for (const DateTime time : times) {
    if (time < now) current = time;
  }
  return current;
}

DateTime ContestBattleFightRewardBuilder::GetNextFightRewardCheckPointTime() const {
  const DateTime now = clock_->GetAccuracyServerTime();
  for (const DateTime time : state_->GetCheckPointTimes()) {
    if (time > now) return time;
  }
  return DateTime::MaxValue();
}

}  // namespace zandrel
