/*
 * Dates and spans are both 64-bit counts of 100-nanosecond ticks, a date's running from the start
 * of year 1. Formatting walks a format string run by run and asks a callback for each field, while
 * parsing consumes the text from the front and then shifts the result to the wanted UTC offset.
 * The clocks read the device unless the atomics below override them. Freeze, Advance,
 * MoveWallClock and SetUtcOffset change that shared state for the whole process until Reset.
 */
#include "framework/time/date_time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "framework/text/strings.h"

namespace zandrel {
namespace {

namespace chrono = std::chrono;

constexpr int kMaxYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kFractionDigits = 7;
constexpr int kMaxOffsetHours = 14;
// Days from 1 January of year 1 to 1 January 1970, which converts between ticks and the chrono
// calendar.
constexpr int64_t kDaysToUnixEpoch = 719'162;
// The last tick of 31 December 9999.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
// Marks an override as absent. Zero couldn't, being a valid date, clock reading and offset.
constexpr int64_t kUnset = std::numeric_limits<int64_t>::min();

std::atomic<int64_t> frozenTicks = kUnset;
std::atomic<int64_t> frozenMonotonicTicks = kUnset;
// Added to both the wall clock and the monotonic clock, whether frozen or not.
std::atomic<int64_t> advancedTicks = 0;
// Added in UtcNow alone, so neither TrueUtcNow nor Monotonic sees it.
std::atomic<int64_t> wallClockMoveTicks = 0;
std::atomic<int64_t> utcOffsetTicks = kUnset;

using Tick = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

int64_t DeviceMonotonicTicks() {
#ifdef CLOCK_BOOTTIME
  // A phone asleep is time passed too.
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    // A tick is 100 nanoseconds, so the division drops what is finer.
    return now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / (1'000'000'000 / TimeSpan::kTicksPerSecond);
  }
#endif
  return chrono::floor<Tick>(chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("the date or time span is out of range"); }

// Whole units are multiplied as integers, since a double can't count the ticks of more than 28 years.
TimeSpan Scaled(double count, int64_t ticksPerUnit) {
  constexpr double kLongestSpan = 9.2e18;
  const auto unit = static_cast<double>(ticksPerUnit);
  // Written as a negated "less than" so that NaN throws as well. The limit lies a little below the
  // largest int64_t, leaving room for the rounding of doubles.
  if (!(std::abs(count * unit) < kLongestSpan)) ThrowOutOfRange();
  const double whole = std::trunc(count);
  // For 1.5 seconds this is 1 * 10,000,000 ticks plus the rounded 0.5 * 10,000,000, thus
  // 15,000,000.
  return TimeSpan::FromTicks(static_cast<int64_t>(whole) * ticksPerUnit + std::llround((count - whole) * unit));
}

// The division drops the time of day. It rounds down correctly because the ticks of a date are
// never negative.
chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysToUnixEpoch));
}

bool InRange(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// Year and month must be tested before the day, because DaysInMonth throws when either is out of
// range.
bool IsDate(int year, int month, int day) {
  return InRange(year, 1, kMaxYear) && InRange(month, 1, kMonthsPerYear) &&
         InRange(day, 1, DateTime::DaysInMonth(year, month));
}

bool IsTime(int hour, int minute, int second) {
  return InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59);
}

TimeSpan ClockSpan(int hour, int minute, int second) {
  return TimeSpan::FromTicks(hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                             second * TimeSpan::kTicksPerSecond);
}

// Drops the sign, so a caller that wants a minus must put it into the format. The width is a
// minimum: longer numbers are not cut.
std::string Digits(int64_t number, int width) { return PadLeft(std::to_string(std::abs(number)), width, '0'); }

// The letters that dates and spans share; nothing for any other.
std::optional<std::string> TimeField(TimeSpan time, char letter, int width) {
  switch (letter) {
    case 'h':
    case 'H':
      return Digits(time.Hours(), width);
    case 'm':
      return Digits(time.Minutes(), width);
    case 's':
      return Digits(time.Seconds(), width);
    case 'f':
      // Padding to seven digits comes before cutting, so 0.05 seconds is "0500000" and "ff" shows
      // "05". Digits are cut off, not rounded.
      return Digits(time.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, static_cast<size_t>(width));
    default:
      return std::nullopt;
  }
}

std::optional<std::string> DateField(DateTime date, char letter, int width) {
  switch (letter) {
    case 'y':
      // "yy" shows 2024 as "24", while three or more letters show the whole year.
      return Digits(width <= 2 ? date.Year() % 100 : date.Year(), width);
    case 'M':
      return Digits(date.Month(), width);
    case 'd':
      return Digits(date.Day(), width);
    case 'h':
      // Maps 0 to 12 and 13 to 1, as a 12-hour clock does. It has to be handled here, since
      // TimeField gives 'h' the 24-hour value.
      return Digits((date.Hour() + 11) % 12 + 1, width);
    case 't':
      return date.Hour() < 12 ? "AM" : "PM";
    default:
      return TimeField(date.TimeOfDay(), letter, width);
  }
}

// Replaces each run of one letter with what `field` makes of it.
template <class Field>
std::string FormatFields(std::string_view format, Field field) {
  std::string text;
  while (!format.empty()) {
    const char letter = format.front();
    size_t length = std::min(format.find_first_not_of(letter), format.size());
    if (letter == '\\') {
      // A backslash copies the next character as it is, even if that is a field letter. At the end
      // of the format it yields nothing.
      text += format.substr(1, 1);
      length = 2;
    } else if (letter == '\'') {
      // Quoted text is copied without its quotes. With no closing quote the length becomes one
      // more than what is left, so all the rest is copied, and min below keeps remove_prefix
      // within bounds.
      length = std::min(format.find('\'', 1), format.size()) + 1;
      text += format.substr(1, length - 2);
    } else {
      // Characters that aren't fields, such as ':' or the 'T' between date and time, are copied as
      // often as they occur.
      text += field(letter, static_cast<int>(length)).value_or(std::string(length, letter));
    }
    format.remove_prefix(std::min(length, format.size()));
  }
  return text;
}

// An empty UtcOffset means that the text named none, which differs from the zero offset that "Z"
// gives.
struct WrittenDate {
  DateTime Time;
  std::optional<TimeSpan> UtcOffset;
};

// Reads one text from front to back, with rest_ being what is still unread. A failed step only
// clears isValid_ and reading goes on with harmless zeros, so the steps need no early exits and
// Read judges once at the end. The reader holds a view, so the text must outlive it.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest_(TrimView(text)) {}

  std::optional<WrittenDate> Read() {
    WrittenDate written{ReadDate_()};
    // The time may be left out, but once a 'T' or a blank follows the date it is required.
    if (Take_("T ")) written.Time = written.Time + ReadTime_();
    // Allows blanks before the offset, as in "12:30 +02:00".
    rest_ = TrimView(rest_);
    written.UtcOffset = ReadOffset_();
    return isValid_ && rest_.empty() ? std::optional(written) : std::nullopt;
  }

 private:
  DateTime ReadDate_() {
    // More than two leading digits mean year, month, day; otherwise the order is month, day, year.
    // This has to be counted before the loop consumes the digits.
    const bool yearFirst = CountDigits_() > 2;
    int parts[3] = {};
    for (int& part : parts) {
      if (&part != parts) Require_(Take_("-/."));
      part = TakeNumber_(4);
    }
    // Moves the last part to the front: "5/1/2024" is read as {5, 1, 2024} and becomes {2024, 5,
    // 1}. A two-digit year is taken literally, so "24" is the year 24.
    if (!yearFirst) std::ranges::rotate(parts, parts + 2);
    const auto [year, month, day] = parts;
    // The constructor throws on an invalid date, so it is called just when the check has passed.
    return Require_(IsDate(year, month, day)) ? DateTime(year, month, day) : DateTime();
  }

  // Each step consumes text, so they must stay separate statements in this order. Seconds and
  // fraction are each optional, so "12:30.5" is half a second past 12:30.
  TimeSpan ReadTime_() {
    const int hour = TakeNumber_(2);
    Require_(Take_(":"));
    const int minute = TakeNumber_(2);
    const int second = Take_(":") ? TakeNumber_(2) : 0;
    const TimeSpan fraction = Take_(".") ? ReadFraction_() : TimeSpan();
    return Require_(IsTime(hour, minute, second)) ? ClockSpan(hour, minute, second) + fraction : TimeSpan();
  }

  TimeSpan ReadFraction_() {
    const size_t length = CountDigits_();
    std::string digits(rest_.substr(0, length));
    Require_(length > 0);
    rest_.remove_prefix(length);
    // Pads or cuts to seven digits, which makes the number a count of ticks: "25" becomes
    // 2,500,000, a quarter of a second. It also keeps the number within an int for ParseInt.
    digits.resize(kFractionDigits, '0');
    return TimeSpan::FromTicks(ParseInt(digits));
  }

  std::optional<TimeSpan> ReadOffset_() {
    if (Take_("Zz")) return TimeSpan();
    // The sign has to be looked at before Take_ consumes it.
    const bool isWest = rest_.starts_with('-');
    // Having no offset is not an error. If something else stands here, Read refuses it because
    // rest_ isn't empty.
    if (!Take_("+-")) return std::nullopt;
    const int hours = TakeNumber_(2);
    // Accepts "+05:30", "+0530" and "+05". A colon with no minutes after it fails.
    const int minutes = Take_(":") || !rest_.empty() ? TakeNumber_(2) : 0;
    Require_(hours <= kMaxOffsetHours && IsTime(hours, minutes, 0));
    return isWest ? -ClockSpan(hours, minutes, 0) : ClockSpan(hours, minutes, 0);
  }

  size_t CountDigits_() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

  // Takes at most maxDigits and leaves any further digits for the next step to refuse. The callers
  // ask for four at most, so ParseInt can't overflow, and it is not called without digits.
  int TakeNumber_(size_t maxDigits) {
    const std::string_view digits = rest_.substr(0, std::min(CountDigits_(), maxDigits));
    rest_.remove_prefix(digits.size());
    return Require_(!digits.empty()) ? ParseInt(digits) : 0;
  }

  // Consumes the next character if it is one of `anyOf`, and otherwise leaves the text untouched,
  // which is what lets callers probe for optional parts.
  bool Take_(std::string_view anyOf) {
    if (rest_.find_first_of(anyOf) != 0) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // isValid_ never becomes true again after a failure. The result is about this condition alone,
  // so callers can use it to guard the call that needs it.
  bool Require_(bool condition) {
    isValid_ = isValid_ && condition;
    return condition;
  }

  std::string_view rest_;
  bool isValid_ = true;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Scaled(milliseconds, kTicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Scaled(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Scaled(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return Scaled(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return Scaled(days, kTicksPerDay); }

// Drops the fraction towards zero, so -1.5 seconds gives -1, and holds longer spans at the limits
// of int.
int TimeSpan::WholeSeconds() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(ticks_ / kTicksPerSecond, Limits::min(), Limits::max()));
}

std::string TimeSpan::ToString() const {
  // The sign goes into the format as a plain character because the fields are written without one.
  std::string format = ticks_ < 0 ? "-" : "";
  format += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
  if (ticks_ % kTicksPerSecond != 0) format += ".fffffff";
  return ToString(format);
}

// A negative span shows no minus unless the format contains it. 'd' is the count of days here but
// the day of the month in a date, so TimeField leaves it out.
std::string TimeSpan::ToString(std::string_view format) const {
  return FormatFields(format, [this](char letter, int width) {
    return letter == 'd' ? Digits(Days(), width) : TimeField(*this, letter, width);
  });
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  // `other` is a copy and doubles as the result. The builtin returns true if the sum doesn't fit.
  if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowOutOfRange();
  return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowOutOfRange();
  return other;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsDate(year, month, day) || !IsTime(hour, minute, second) || !InRange(millisecond, 0, 999)) ThrowOutOfRange();
  const chrono::sys_days date = chrono::year(year) / month / day;
  // The chrono day count is negative before 1970, and adding kDaysToUnixEpoch makes it count from
  // year 1, so the ticks can't be negative.
  ticks_ = (date.time_since_epoch().count() + kDaysToUnixEpoch) * TimeSpan::kTicksPerDay +
           ClockSpan(hour, minute, second).Ticks() + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }
DateTime DateTime::UnixEpoch() { return FromTicks(kDaysToUnixEpoch * TimeSpan::kTicksPerDay); }

DateTime DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
  DateTime date;
  date.ticks_ = ticks;
  return date;
}

DateTime DateTime::Now() { return UtcNow().AddClamped(SystemClock::UtcOffset()); }

DateTime DateTime::UtcNow() { return SystemClock::TrueUtcNow().AddClamped(TimeSpan::FromTicks(wallClockMoveTicks)); }

int DateTime::DaysInMonth(int year, int month) {
  if (!InRange(year, 1, kMaxYear) || !InRange(month, 1, kMonthsPerYear)) ThrowOutOfRange();
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  return TryParseAtOffset(text, SystemClock::UtcOffset());
}

DateTime DateTime::Parse(std::string_view text) {
  const std::optional<DateTime> date = TryParse(text);
  if (!date) throw std::invalid_argument("\"" + std::string(text) + "\" is not a date");
  return *date;
}

std::optional<DateTime> DateTime::TryParseAtOffset(std::string_view text, TimeSpan utcOffset) {
  const std::optional<WrittenDate> written = DateReader(text).Read();
  if (!written) return std::nullopt;
  // Subtracting the written offset gives UTC and adding the wanted one gives the result:
  // 12:00+02:00 read at +05:00 becomes 15:00. Text without an offset counts as local time, so for
  // TryParse the two cancel out.
  return written->Time.AddClamped(utcOffset - written->UtcOffset.value_or(SystemClock::UtcOffset()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }

DayOfWeek DateTime::DayOfWeek() const {
  // The encoding runs from 0 for Sunday to 6 for Saturday, and the enum has to number its days
  // alike. The type needs its namespace because this method's name hides it.
  return static_cast<zandrel::DayOfWeek>(chrono::weekday(CalendarDay(ticks_)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
  // Counts months from zero so that division splits year and month: 31 January 2024 plus one is
  // 24,289, giving 2024 and remainder 1, February. The day is then lowered to 29. Results outside
  // the years 1 to 9999 throw in DaysInMonth.
  const int64_t months = int64_t{count} + Year() * kMonthsPerYear + Month() - 1;
  const auto year = static_cast<int>(months / kMonthsPerYear);
  const auto month = static_cast<int>(months % kMonthsPerYear) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddClamped(TimeSpan span) const {
  // The span is limited before the addition, so the sum can neither overflow nor make FromTicks
  // throw.
  return FromTicks(ticks_ + std::clamp(span.Ticks(), -ticks_, kMaxTicks - ticks_));
}

std::string DateTime::ToString(std::string_view format) const {
  return FormatFields(format, [this](char letter, int width) { return DateField(*this, letter, width); });
}

// Appends the offset without shifting the time, so the date must already be local to that offset.
std::string DateTime::ToIsoString(TimeSpan utcOffset) const {
  return ToJsonText() + utcOffset.ToString(utcOffset < TimeSpan() ? "-hh:mm" : "+hh:mm");
}

std::string DateTime::ToJsonText() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffff"); }

// Gives the offset in force at the moment of the call, daylight saving included, with east of
// Greenwich positive.
TimeSpan SystemClock::UtcOffset() {
  if (const int64_t ticks = utcOffsetTicks; ticks != kUnset) return TimeSpan::FromTicks(ticks);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

TimeSpan SystemClock::Monotonic() {
  // Read once, so that the test and the use see the same value even if another thread changes it.
  const int64_t frozen = frozenMonotonicTicks;
  return TimeSpan::FromTicks(frozen == kUnset ? DeviceMonotonicTicks() : frozen) + TimeSpan::FromTicks(advancedTicks);
}

DateTime SystemClock::TrueUtcNow() {
  int64_t ticks = frozenTicks;
  if (ticks == kUnset) {
    ticks = DateTime::UnixEpoch().Ticks() + chrono::floor<Tick>(chrono::system_clock::now().time_since_epoch()).count();
  }
  return DateTime::FromTicks(ticks).AddClamped(TimeSpan::FromTicks(advancedTicks));
}

// The monotonic clock goes on from where it stands, so that no span measured across a freeze runs backwards.
void SystemClock::Freeze(DateTime utcNow) {
  // Must come before advancedTicks is cleared, since Monotonic includes it; otherwise the time
  // already advanced would be lost.
  frozenMonotonicTicks = Monotonic().Ticks();
  frozenTicks = utcNow.Ticks();
  advancedTicks = 0;
  wallClockMoveTicks = 0;
}

void SystemClock::Advance(TimeSpan span) { advancedTicks += span.Ticks(); }
void SystemClock::MoveWallClock(TimeSpan span) { wallClockMoveTicks += span.Ticks(); }
void SystemClock::SetUtcOffset(TimeSpan offset) { utcOffsetTicks = offset.Ticks(); }

// Returns to the device's clocks and offset. Unlike Freeze, it doesn't carry the monotonic clock
// on, so a span measured across it can be negative.
void SystemClock::Reset() {
  frozenTicks = kUnset;
  frozenMonotonicTicks = kUnset;
  advancedTicks = 0;
  wallClockMoveTicks = 0;
  utcOffsetTicks = kUnset;
}

}  // namespace zandrel
