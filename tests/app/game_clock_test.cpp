/*
 * Checks how server date text is parsed and how a game clock, synced once to a server time, counts
 * on from it. The fixture freezes a process-wide SystemClock and syncs the clock under test to
 * noon; tests then advance time or shift the phone's clock and zone, and compare whole-second
 * results. Server times are wall times at +08:00, whatever the phone's offset. The last test needs
 * no fixture, as the boundary parser works on the date it is given.
 */
#include "app/model/game_clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/base/log.h"

namespace zandrel {
namespace {

class GameClock : public testing::Test {
 protected:
  GameClock() {
    // Frozen before the sync, so that no time passes between the two. The phone's year, 2031, is
    // far from the server's 2024, so a result that used the phone's date would be years off.
    SystemClock::Freeze(DateTime(2031, 7, 1));
    SystemClock::SetUtcOffset({});
    clock_.Sync(DateTime(2024, 3, 23, 12));
  }
  // The frozen clock and the offset are static state, which would otherwise carry over into later
  // tests.
  ~GameClock() override { SystemClock::Reset(); }

  static std::string Read(std::string_view text) {
    return DateTimeConverter::ConvertDateTimeToServerFormat(DateTimeConverter::ConvertTextToDateTime(text));
  }

  GameDateTimeRegulator clock_;
};

TEST_F(GameClock, TextWithAnOffsetReadsAlikeInEveryZone) {
  for (const double hours : {0.0, 9.0, -3.5}) {
    SystemClock::SetUtcOffset(TimeSpan::FromHours(hours));
    EXPECT_EQ(Read("2024-03-23T13:40:51.014901+08:00"), "2024-03-23T13:40:51.0149010+08:00");
    // 20:00 UTC plus 8 hours is 04:00 the next day, here also the next year.
    EXPECT_EQ(Read("2024-12-31T20:00:00Z"), "2025-01-01T04:00:00.0000000+08:00");
  }
}

TEST_F(GameClock, TextWithoutAnOffsetIsLocalTime) {
  // The fixture's local offset is zero, so 13:40 local is 13:40 UTC and 21:40 at +08:00.
  EXPECT_EQ(Read("2024-03-23T13:40:51.014901"), "2024-03-23T21:40:51.0149010+08:00");
}

TEST_F(GameClock, BadAndEarliestDates) {
  std::vector<LogLevelEnum> logged;
  const LogListener listener([&](LogLevelEnum level, std::string_view) { logged.push_back(level); });
  EXPECT_EQ(clock_.ConvertTextToDateTime("soon"), DateTime::MinValue());
  // Midnight at +09:00 falls before the earliest UTC date, so it is held to that date, which reads
  // 08:00 at +08:00.
  EXPECT_EQ(clock_.ConvertTextToDateTime("0001-01-01T00:00:00+09:00"), DateTime(1, 1, 1, 8));
  EXPECT_EQ(clock_.ConvertTextToDateTime("0001-01-01T03:00:00+08:00"), DateTime(1, 1, 1, 8));
  EXPECT_EQ(logged, (std::vector{LogLevelEnum::Error, LogLevelEnum::Warn}));
  EXPECT_EQ(clock_.GetRemainSecondWithServerTime("soon"), 0);
  // Counted from the earliest date, some 64 billion seconds have passed, more than an int holds,
  // so the count stops at INT_MAX.
  EXPECT_EQ(clock_.GetPassSecondWithServerTime("soon"), INT_MAX);
}

TEST_F(GameClock, MovesInWholeSeconds) {
  SystemClock::Advance(TimeSpan::FromSeconds(5.9));
  const DateTime now(2024, 3, 23, 12, 0, 5);
  EXPECT_EQ(clock_.GetAccuracyServerTime(), now);
  // 1.9 seconds left count as 1: fractions are dropped, not rounded.
  EXPECT_EQ(clock_.GetRemainSecondWithServerTime(now.AddSeconds(1.9)), 1);
  EXPECT_EQ(clock_.GetRemainSecondWithServerTime(now.AddSeconds(-3)), 0);
  EXPECT_EQ(clock_.GetPassSecondWithServerTime(now.AddSeconds(-3)), 3);
  EXPECT_EQ(clock_.GetPassSecondWithServerTime(now.AddSeconds(3)), 0);
}

// The phone's clock or zone moved under a running game: the game clock goes on from the server's time by the seconds
// that passed, whatever the phone's clock reads.
TEST_F(GameClock, NeitherThePhonesClockNorItsZoneMovesIt) {
  const struct {
    const char* Move;
    TimeSpan Clock;
    TimeSpan Zone;
  } moves[] = {{"summer time begins", {}, TimeSpan::FromHours(1)},
               {"summer time ends", {}, TimeSpan::FromHours(-1)},
               {"the clock set 3 hours ahead", TimeSpan::FromHours(3), {}},
               {"a day ahead", TimeSpan::FromDays(1), {}},
               {"a day behind", TimeSpan::FromDays(-1), {}},
               {"an hour behind", TimeSpan::FromHours(-1), {}},
               {"a zone of its own ahead, the clock behind", TimeSpan::FromMinutes(-90), TimeSpan::FromHours(5.5)}};
  for (const auto& [move, clock, zone] : moves) {
    SCOPED_TRACE(move);
    // Each case starts over, since the one before left the clock and zone moved.
    SystemClock::Freeze(DateTime(2031, 7, 1));
    SystemClock::SetUtcOffset(TimeSpan::FromHours(2));
    clock_.Sync(DateTime(2024, 3, 23, 12));
    SystemClock::Advance(TimeSpan::FromSeconds(60));
    SystemClock::MoveWallClock(clock);
    SystemClock::SetUtcOffset(SystemClock::UtcOffset() + zone);
    SystemClock::Advance(TimeSpan::FromSeconds(60.5));
    // 60 + 60.5 seconds passed, so the clock reads 12:02:00 with the half dropped.
    EXPECT_EQ(clock_.GetAccuracyServerTime(), DateTime(2024, 3, 23, 12, 2));
    EXPECT_EQ(clock_.GetRemainSecondWithServerTime("2024-03-23T15:00:00+08:00"), 3 * 3600 - 120);
  }
}

TEST_F(GameClock, AnEventIncludesBothItsBounds) {
  const char* before = "2024-03-23T11:59:59+08:00";
  const char* now = "2024-03-23T12:00:00+08:00";
  const char* after = "2024-03-23T12:00:01+08:00";
  EXPECT_EQ(clock_.GetEventDurationType(now, now), EventDurationType::InProgress);
  EXPECT_EQ(clock_.GetEventDurationType(after, after), EventDurationType::Upcoming);
  // This event starts after now and ended before it; the end decides.
  EXPECT_EQ(clock_.GetEventDurationType(after, before), EventDurationType::Expired);
}

TEST(NextTimeParser, FindsTheNextBoundary) {
  const auto at = [](int hour, int minute = 0) { return DateTime(2024, 2, 29, hour, minute); };
  const DateTime midnight(2024, 3, 1);
  EXPECT_EQ(NextTimeParser::ParseNextHour(at(22, 10)), at(23));
  EXPECT_EQ(NextTimeParser::ParseNextHour(at(23, 59)), midnight);
  EXPECT_EQ(NextTimeParser::DivideSixHour(at(5, 59)), at(6));
  // A time already on a boundary gives the following one.
  EXPECT_EQ(NextTimeParser::DivideSixHour(at(6)), at(12));
  EXPECT_EQ(NextTimeParser::DivideSixHour(at(18)), midnight);
  EXPECT_EQ(NextTimeParser::DivideThreeHour(at(20, 59)), at(21));
  EXPECT_EQ(NextTimeParser::DivideThreeHour(at(21)), midnight);
}

}  // namespace
}  // namespace zandrel
