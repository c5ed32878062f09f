/*
 * Pins down how numbers, dates and other values turn into text and how text is read back. The
 * number and string tests are plain tables of inputs and expected results. The date tests share a
 * fixture, because local time depends on an offset that SystemClock keeps for the whole process.
 * Those that freeze or move the clock change that same shared state, and the fixture's destructor
 * resets it for whichever test runs next.
 */
#include "framework/text/format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "framework/localization/language.h"
#include "framework/records/json.h"
#include "framework/text/strings.h"
#include "framework/time/date_time.h"

namespace zandrel {
namespace {

TEST(FormatTest, Floats) {
  const struct {
    float Number;
    const char* Format;
    const char* Text;
  } cases[] = {{0.1f, "", "0.1"},           {0, "", "0"},
               {1200, "", "1200"},          {0.00001f, "", "1E-05"},
               {1234.5f, "N2", "1,234.50"}, {999.96f, "N1", "1,000.0"},
               {2.5f, "F0", "3"},           {-0.004f, "F2", "0.00"},
               {0.25f, "P0", "25 %"},       {-0.05f, "P0", "-5 %"},
               {0.145f, "P0", "15 %"},      {0, "P0", "0 %"},
               {0.005f, "0.00", "0.01"},    {0.0004f, "0.00", "0.00"},
               {1.5f, "0.##", "1.5"},       {0.5f, "0%", "50%"}};
  for (const auto& c : cases) EXPECT_EQ(ToText(c.Number, c.Format), c.Text) << c.Number << " as " << c.Format;
}

TEST(FormatTest, Placeholders) {
  EXPECT_EQ(Format("{1} of {0:N0}{2}", -1234567, "one", '!'), "one of -1,234,567!");
  EXPECT_EQ(Format("{0:00}:{0:D3}:{1:X2}", 7, uint8_t{10}), "07:007:0A");
  // Width counts characters and not bytes: 雪 takes three bytes in UTF-8 but still gets two spaces
  // to fill a width of 3. A negative width pads on the right.
  EXPECT_EQ(Format("[{0,3}|{0,-3}]", "雪"), "[  雪|雪  ]");
  EXPECT_EQ(Format("{0} {0:D} {1}", Language::Thai, true), "Thai 8 True");
  EXPECT_EQ(Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  // Doubled braces become single ones, and an inserted argument isn't scanned again, so its own
  // {0} survives. A number without an argument, a name and a lone brace are left as they stand.
  EXPECT_EQ(Format("{{{0}}} {1} {x} {", "{0}"), "{{0}} {1} {x} {");
}

TEST(FormatTest, ShortNumberTexts) {
  EXPECT_EQ(NumberParseTool::GetMaxTwoDecimalPlacesString(3), "3");
  EXPECT_EQ(NumberParseTool::GetMaxTwoDecimalPlacesString(2.5f), "2.50");
  EXPECT_EQ(LargeNumberFormatter::FormatLargeNumber(999), "999");
  EXPECT_EQ(LargeNumberFormatter::FormatLargeNumber(999'999), "999.999K");
  EXPECT_EQ(LargeNumberFormatter::FormatLargeNumber(1'000'000'000'000'000'000), "1.000Q");
}

TEST(StringsTest, SplittingKeepsEmptyPiecesAndParsingTakesWholeTextsOnly) {
  // Three separators make four pieces, the empty ones included.
  EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
  // The search goes on behind the replacement: the first two letters become one, the third is left
  // over, and the new pair isn't replaced again.
  EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-1.5e1"), -15);
  // The last text is one more than the largest int, so overflow is refused and not wrapped.
  for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
}

class DateTimeTest : public testing::Test {
 protected:
  DateTimeTest() { SystemClock::SetUtcOffset(TimeSpan::FromHours(9)); }
  ~DateTimeTest() override { SystemClock::Reset(); }
};

// Text with an offset is converted to the fixture's UTC+9: 13:40:51+08:00 is 05:40:51 UTC and so
// 14:40:51 local. Text without one is taken as local already. Digits past the seventh decimal are
// cut, and a result outside the calendar stops at its first or last moment.
TEST_F(DateTimeTest, ParsesIntoLocalTime) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-03-23T13:40:51.014901+08:00", "2024-03-23T14:40:51.0149010"},
      {"2024-02-29T20:00:00.123456789Z", "2024-03-01T05:00:00.1234567"},
      {"2024-03-23 13:40:51 -0130", "2024-03-24T00:10:51.0000000"},
      {"2024/3/5 7:08", "2024-03-05T07:08:00.0000000"},
      {"03/23/2024", "2024-03-23T00:00:00.0000000"},
      {"0001-01-01T00:00:00+14:00", "0001-01-01T00:00:00.0000000"},
      {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59.9999999"}};
  for (const auto& [text, local] : cases) EXPECT_EQ(DateTime::Parse(text).ToJsonText(), local);
  for (const char* text : {"", "soon", "2023-02-29", "0000-01-01", "2024-13-01", "2024-01-01T24:00", "2024-01-01T",
                           "2024-01-01T10:00:00.", "2024-01-01T10:00+99:00", "2024-01-01 10:00 x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(DateTimeTest, Formats) {
  const DateTime time(2024, 3, 4, 0, 5, 9, 42);
  // Hour 0 reads as 12 on the twelve-hour clock. Quotes and a backslash make the next letters
  // literal, hence "dm".
  EXPECT_EQ(Format("{0:yyyyMMdd_HHmmss} {0:M/d/yy hh:mm:ss:fff tt 'd'\\m}", time),
            "20240304_000509 3/4/24 12:05:09:042 AM dm");
  // The offset is only appended; the hours and minutes aren't shifted by it.
  EXPECT_EQ(time.ToIsoString(TimeSpan::FromHours(-3.5)), "2024-03-04T00:05:09.0420000-03:30");
  // 90061 seconds are 86400 + 3600 + 60 + 1: one each of day, hour, minute and second.
  EXPECT_EQ(ToText(TimeSpan::FromSeconds(-90061)), "-1.01:01:01");
  EXPECT_EQ(FromJson<DateTime>(ToJson(time)), time);
  EXPECT_THROW(FromJson<DateTime>("\"soon\""), JsonError);
}

TEST_F(DateTimeTest, ArithmeticIsExactAndStaysInRange) {
  // A day that the target month lacks becomes that month's last day.
  EXPECT_EQ(DateTime(2024, 1, 31, 6).AddMonths(1), DateTime(2024, 2, 29, 6));
  // This count is too large for an int and for a float to hold exactly, so a detour through either
  // would show.
  EXPECT_EQ(DateTime().AddSeconds(63'846'798'051), DateTime(2024, 3, 23, 13, 40, 51));
  EXPECT_EQ(DateTime(2024, 3, 23).DayOfWeek(), DayOfWeek::Saturday);
  // The whole calendar spans far more seconds than an int holds; the count stops at the limit.
  EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).WholeSeconds(), std::numeric_limits<int>::max());
  EXPECT_THROW((void)DateTime::MaxValue().AddSeconds(1), std::out_of_range);
  EXPECT_THROW((void)DateTime().AddMonths(-1), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromDays(1e30), std::out_of_range);
}

TEST_F(DateTimeTest, AFrozenClockMovesOnlyWhenAdvanced) {
  const TimeSpan before = SystemClock::Monotonic();
  SystemClock::Freeze(DateTime(2024, 1, 1, 20));
  const TimeSpan frozen = SystemClock::Monotonic();
  EXPECT_GE(frozen, before) << "a freeze never turns the monotonic clock back";
  SystemClock::Advance(TimeSpan::FromMinutes(30));
  // Freeze takes UTC: 20:00 plus 30 minutes plus 9 hours is 05:30 on the next day.
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 2, 5, 30));
  EXPECT_EQ(SystemClock::Monotonic() - frozen, TimeSpan::FromMinutes(30));
}

// A setting moves the wall clock and a zone its local time; neither moves the time that passes, nor the true time.
TEST_F(DateTimeTest, TheWallClockAndTheZoneMoveAlone) {
  SystemClock::Freeze(DateTime(2024, 1, 1, 20));
  const TimeSpan start = SystemClock::Monotonic();
  SystemClock::MoveWallClock(TimeSpan::FromDays(-1));
  SystemClock::SetUtcOffset(TimeSpan::FromHours(10));
  SystemClock::Advance(TimeSpan::FromSeconds(5));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2023, 12, 31, 20, 0, 5));
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 6, 0, 5));
  EXPECT_EQ(SystemClock::TrueUtcNow(), DateTime(2024, 1, 1, 20, 0, 5));
  EXPECT_EQ(SystemClock::Monotonic() - start, TimeSpan::FromSeconds(5));
  SystemClock::Freeze(DateTime(2024, 1, 1, 20));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1, 20)) << "a freeze sets the wall clock whole";
}

}  // namespace
}  // namespace zandrel
