// Dates as the servers keep them: wall-clock time at UTC+8, whatever zone the device is in.
#pragma once

#include <string>
#include <string_view>

#include "framework/time/date_time.h"

namespace zandrel {

struct DateTimeConverter {
  static constexpr TimeSpan kServerUtcOffset = TimeSpan::FromTicks(8 * TimeSpan::kTicksPerHour);

  // A text without an offset counts as the device's local time. One that is no date is logged and gives MinValue.
  static DateTime ConvertTextToDateTime(std::string_view text);
  static std::string ConvertDateTimeToServerFormat(DateTime time);  // 2024-03-23T13:40:51.0149010+08:00
  static std::string ConvertDateTimeToString(DateTime time);        // 2024-03-23 13:40:51
  // The device's wall-clock time at a time of the servers, to be shown to the player.
  static DateTime ConvertServerTimeToLocal(DateTime serverTime);
};

// The next boundary after a time, with the day cut into equal periods.
struct NextTimeParser {
  static DateTime ParseNextHour(DateTime time);
  static DateTime DivideThreeHour(DateTime time);
  static DateTime DivideSixHour(DateTime time);
};

}  // namespace zandrel
