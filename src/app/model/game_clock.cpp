/*
 * Keeps the server's time as a pair, the time received and the monotonic reading taken with it,
 * and derives the present time by adding what has passed since. Remaining, passed and event-state
 * queries go through GetAccuracyServerTime, so they agree with one another; the text overloads
 * only convert first.
 */
#include "app/model/game_clock.h"

#include <algorithm>

namespace zandrel {

void GameDateTimeRegulator::Sync(DateTime serverTime) {
  SetServerFocusTime(serverTime);
  SetClientFocusTime(SystemClock::Monotonic());
}

DateTime GameDateTimeRegulator::GetAccuracyServerTime() const {
  const int elapsed = (SystemClock::Monotonic() - clientMonotonicTime_).WholeSeconds();
  return serverDateTime_.AddClamped(TimeSpan::FromSeconds(elapsed));
}

int GameDateTimeRegulator::GetRemainSecondWithServerTime(DateTime time) const {
  return std::max(0, (time - GetAccuracyServerTime()).WholeSeconds());
}

int GameDateTimeRegulator::GetRemainSecondWithServerTime(std::string_view time) const {
  return GetRemainSecondWithServerTime(ConvertTextToDateTime(time));
}

int GameDateTimeRegulator::GetPassSecondWithServerTime(DateTime time) const {
  return std::max(0, (GetAccuracyServerTime() - time).WholeSeconds());
}

int GameDateTimeRegulator::GetPassSecondWithServerTime(std::string_view time) const {
  return GetPassSecondWithServerTime(ConvertTextToDateTime(time));
}

EventDurationType GameDateTimeRegulator::GetEventDurationType(std::string_view startTime,
                                                              std::string_view endTime) const {
  const DateTime now = GetAccuracyServerTime();
  // Both comparisons are strict: with bounds 10:00 and 12:00, exactly 10:00 and exactly 12:00 are
  // InProgress. The end is tested first, so a passed end wins whatever the start says.
  if (now > ConvertTextToDateTime(endTime)) return EventDurationType::Expired;
  return ConvertTextToDateTime(startTime) > now ? EventDurationType::Upcoming : EventDurationType::InProgress;
}

}  // namespace zandrel
