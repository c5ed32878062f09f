// The game clock, which every countdown, event and cool-down reads: the server's time as last received, plus the whole
// seconds that have passed on the device since, as its monotonic clock counts them, so that neither the phone's clock
// set ahead or behind nor a change of its zone or of summer time moves it.
#pragma once

#include <string_view>

#include "app/model/server_dates.h"

namespace zandrel {

enum class EventDurationType { Upcoming, InProgress, Expired };

// Means nothing until the scene's first answer to "GetServerTime".
class GameDateTimeRegulator {
 public:
  void SetServerFocusTime(DateTime serverTime) { serverDateTime_ = serverTime; }
  // The monotonic clock's reading at the sync (SystemClock::Monotonic).
  void SetClientFocusTime(TimeSpan monotonicTime) { clientMonotonicTime_ = monotonicTime; }
  // Both of the above: it is `serverTime` now.
  void Sync(DateTime serverTime);

  DateTime GetAccuracyServerTime() const;
  DateTime ConvertTextToDateTime(std::string_view text) const { return DateTimeConverter::ConvertTextToDateTime(text); }

  // Whole seconds until, or since, a time; never below 0.
  int GetRemainSecondWithServerTime(DateTime time) const;
  int GetRemainSecondWithServerTime(std::string_view time) const;
  int GetPassSecondWithServerTime(DateTime time) const;
  int GetPassSecondWithServerTime(std::string_view time) const;

  // Both bounds belong to the event.
  EventDurationType GetEventDurationType(std::string_view startTime, std::string_view endTime) const;

 private:
  DateTime serverDateTime_;
  TimeSpan clientMonotonicTime_;
};

}  // namespace zandrel
