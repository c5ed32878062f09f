/*
 * Converts dates between text, the servers' UTC+8 wall-clock time and the device's, and finds the
 * next boundary within a day. Reading a date and writing it for the server both go through
 * PinToServerZone, so that the UTC form of the result still exists.
 */
#include "app/model/server_dates.h"

#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// The first hours of year 1 at the servers' offset would lie before the first date in UTC.
DateTime PinToServerZone(DateTime time) {
  const DateTime earliest = DateTime::MinValue() + DateTimeConverter::kServerUtcOffset;
  if (time >= earliest) return time;
  // MinValue itself is raised without a warning; the other times in those first eight hours are
  // logged.
  if (time != DateTime::MinValue()) {
    LogWarn(Format("ConvertToDateTimeOffset_ Failed, dateTime: {0}, Exception: {1}", time, "before year 1 in UTC"));
  }
  return earliest;
}

DateTime NextBoundary(DateTime time, int periodHours) {
  // With periods of 3 hours, 14:30 gives (14 / 3 + 1) * 3 = 15:00. A time already on a boundary
  // moves to the next one, and the last period of a day ends at the next midnight.
  return time.Date().AddClamped(TimeSpan::FromHours((time.Hour() / periodHours + 1) * periodHours));
}

}  // namespace

DateTime DateTimeConverter::ConvertTextToDateTime(std::string_view text) {
  if (const auto time = DateTime::TryParseAtOffset(text, kServerUtcOffset)) return PinToServerZone(*time);
  LogError(Format("ConvertTextToDateTime Failed, dateTimeText: {0}", text));
  return DateTime::MinValue();
}

std::string DateTimeConverter::ConvertDateTimeToServerFormat(DateTime time) {
  return PinToServerZone(time).ToIsoString(kServerUtcOffset);
}

std::string DateTimeConverter::ConvertDateTimeToString(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

DateTime DateTimeConverter::ConvertServerTimeToLocal(DateTime serverTime) {
  return serverTime.AddClamped(SystemClock::UtcOffset() - kServerUtcOffset);
}

DateTime NextTimeParser::ParseNextHour(DateTime time) { return NextBoundary(time, 1); }
DateTime NextTimeParser::DivideThreeHour(DateTime time) { return NextBoundary(time, 3); }
DateTime NextTimeParser::DivideSixHour(DateTime time) { return NextBoundary(time, 6); }

}  // namespace zandrel
