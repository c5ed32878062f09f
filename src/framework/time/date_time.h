// Calendar dates with a time of day (years 1 to 9999, steps of 100 ns, no zone), the spans between them, and the
// device's clock. Whatever would leave the range throws std::out_of_range.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  int64_t Ticks() const { return ticks_; }

  // The parts of the span, each with its sign.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
  int Minutes() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
  int Seconds() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
  int Milliseconds() const { return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond); }

  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  int WholeSeconds() const;  // Truncated toward zero; saturates.

  std::string ToString() const;                         // [-][d.]hh:mm:ss[.fffffff]
  std::string ToString(std::string_view format) const;  // d, hh, mm, ss and fff, without the sign

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  constexpr DateTime() = default;  // MinValue
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static DateTime FromTicks(int64_t ticks);
  static DateTime Now();  // The device's local time.
  static DateTime UtcNow();
  static int DaysInMonth(int year, int month);

  // Reads "2024-03-23", "2024/3/23" or "03/23/2024", then optionally "T" or a blank and "13:40[:51[.0149]]", then
  // optionally "Z" or an offset such as "+08:00". A text with an offset gives the same instant in local time.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);  // Throws std::invalid_argument.
  // The same, but gives the instant at `utcOffset`; a text without an offset counts as local time.
  static std::optional<DateTime> TryParseAtOffset(std::string_view text, TimeSpan utcOffset);

  int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  zandrel::DayOfWeek DayOfWeek() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

  [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  [[nodiscard]] DateTime AddMonths(int count) const;       // The day is cut to the new month's length.
  [[nodiscard]] DateTime AddClamped(TimeSpan span) const;  // Stops at MinValue and MaxValue.

  // yyyy, yy, MM, dd, HH, hh, mm, ss (single letters drop the leading zero), f to fffffff and tt. Any other character,
  // one after a backslash, and text in single quotes stand for themselves.
  std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;
  std::string ToIsoString(TimeSpan utcOffset) const;  // 2024-03-23T13:40:51.0149010+08:00

  // As a record's field.
  std::string ToJsonText() const;
  static DateTime FromJsonText(std::string_view text) { return Parse(text); }

  DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(ticks_) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

// What DateTime::Now reads, and the device's monotonic clock. Tests and the driver take them over; any thread may read
// them.
struct SystemClock {
  static TimeSpan UtcOffset();  // Of the device's zone, now.
  // Time passed since some moment of the device's own, suspended time included: neither a setting nor a zone moves
  // it, so that a span between two readings is the time that passed. What else it reads means nothing.
  static TimeSpan Monotonic();
  // The time that the device's clock would read had no setting moved it: what a server elsewhere reads.
  static DateTime TrueUtcNow();

  static void Freeze(DateTime utcNow);  // From here on only Advance moves either clock.
  static void Advance(TimeSpan span);   // Both clocks, as time passing does; frozen or not.
  // The device's clock alone, as a setting moves it: DateTime::UtcNow and Now, not Monotonic nor TrueUtcNow.
  static void MoveWallClock(TimeSpan span);
  static void SetUtcOffset(TimeSpan offset);  // The zone alone, as a change of zone or of summer time moves it.
  static void Reset();                        // Back to the device's own time and zone.
};

}  // namespace zandrel
