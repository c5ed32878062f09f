/*
 * Checks the logger, the random numbers and lotteries, and small helpers for numbers, collections
 * and states. The clock, the logger and the random generator are reached through static calls and
 * shared by the whole process. A test that needs fixed times or repeatable numbers therefore
 * freezes the clock or seeds the generator first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "framework/legacy/serial_value_sets.h"
#include "framework/log/game_logger.h"
#include "framework/log/loggers.h"
#include "framework/random/lottery.h"
#include "framework/random/random.h"
#include "framework/time/date_time.h"
#include "framework/tools/collections.h"
#include "framework/tools/numbers.h"
#include "framework/tools/state_machine.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

TEST(GameLoggerTest, AnAttachedFileGetsTheLinesFromItsLevelUp) {
  const TempDataFolder folder;
  // With no offset and a frozen clock the stamps can be compared as text; 14:05 is written as
  // 02:05, on a twelve-hour clock.
  SystemClock::SetUtcOffset({});
  SystemClock::Freeze(DateTime(2024, 3, 14, 14, 5, 9, 42));
  GameLogger::SetLogLevel(LogLevelEnum::Warn);
  GameLogger::AttachFileLogger();
  GameLogger::Log(LogLevelEnum::Info, "dropped");
  GameLogger::Log(LogLevelEnum::Warn, "OnLowMemory");
  // The engine's own errors reach the attached file too, and make the second of its two lines.
  LogError("from the engine");
  // Initialize detaches the file, so the fatal line after it isn't in there.
  GameLogger::Initialize();
  GameLogger::Log(LogLevelEnum::Fatal, "detached");
  EXPECT_EQ(FormatDefaultLogMessage(LogLevelEnum::Info, "x"), "[03/14/02:05:09:042] [INFO]  x");
  // Left frozen, the clock would stay so for the tests that follow.
  SystemClock::Reset();

  LogFileReader reader;
  reader.SetLogFilePath(AccountDataPath("GameLog.txt"));
  EXPECT_EQ(reader.ReadContent().size(), 2u);
  EXPECT_THAT(reader.ReadContentByLevel(LogLevelEnum::Warn), ElementsAre("[03/14/02:05:09:042],[WARN],OnLowMemory"));
}

TEST(RandomTest, ASeedRepeatsARunAndRangesKeepTheirBounds) {
  const auto draw = [] {
    Random::Seed(7);
    std::vector<int> numbers(100);
    for (int& number : numbers) number = Random::Range(-1, 2);
    // The shuffle draws on the same seed, so comparing two runs covers it as well as the ranges,
    // whose upper bound is left out.
    Random::Shuffle(numbers);
    return numbers;
  };
  const std::vector<int> numbers = draw();
  EXPECT_EQ(draw(), numbers);
  EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1));
}

TEST(LotteryTest, WeightsShareOutTheRoll) {
  NaturalProbLotContainer lots;
  // Of a total of 4 the shares end at 0.25, 0.5 and 1. A roll right on a border belongs to the
  // entry that ends there.
  lots.SetProbabilitySettings(std::vector{1, 1, 2});
  EXPECT_EQ(lots.IndexAt(0.25f), 0);
  EXPECT_EQ(lots.IndexAt(0.3f), 1);
  EXPECT_EQ(lots.IndexAt(1), 2);
}

TEST(LotteryTest, ResultsStayFarCloserToThePercentagesThanChanceWould) {
  Random::Seed(1);
  SerialValueSetTable stages;
  // The first number is the set's index, not a percentage: index 1 finds this set though it was
  // added first. The four entries after it are what Draw chooses from.
  stages.AddNewSet("1,0.7,0.2,0,0.1");
  stages.AddNewSet("0,1");
  LotTable table;
  table.LoadTable(stages);
  table.SetCurrentIndex(1);
  // A refused index leaves the chosen one in force, as the draws below show.
  EXPECT_THROW(table.SetCurrentIndex(2), std::invalid_argument);
  std::vector<int> counts(4);
  for (int i = 0; i < 100'000; ++i) ++counts.at(table.Draw());
  // 20% of 100,000 is 20,000, and the draws may exceed it by one. Independent draws would stray by
  // about 126, the square root of 100,000 * 0.2 * 0.8.
  EXPECT_LE(counts[1], 20'001);
  EXPECT_EQ(counts[2], 0);
  EXPECT_LE(counts[3], 10'001);
  EXPECT_NEAR(counts[0], 70'000, 100);
}

TEST(LotteryTest, WithEveryEntrySuspendedTheLargestIsDrawn) {
  LotContainer lots({0.2f, 0.4f, 0.4f});
  for (int i = 0; i < 3; ++i) lots.SetSuspended(i, true);
  // The two largest are equal, and the first of them is taken.
  EXPECT_EQ(lots.Draw(), 1);
}

TEST(NumbersTest, DecimalArithmeticLeavesNoBinaryDust) {
  // Plain float subtraction gives about 0.10000002 here, which isn't 0.1f, and EXPECT_EQ allows no
  // tolerance.
  EXPECT_EQ(ArithmeticCalculator::AccurateDecCalculate(1.1f, 1), 0.1f);
  EXPECT_EQ(ArithmeticCalculator::AccurateSumCalculate({0.1f, 0.2f, -0.3f}), 0);
  EXPECT_EQ(ArithmeticCalculator::AccurateSumCalculate({0.00001f, 0.00002f}), 0.00003f);
  EXPECT_EQ(ArithmeticCalculator::AccurateSumCalculate({}), 0);
  EXPECT_EQ(ArithmeticCalculator::AccurateMulCalculate(-0.3f, 100), -30);
}

TEST(NumbersTest, IndexesWrapAndBitsOutsideTheByteAreIgnored) {
  IndexIterator index(2, 4);
  // Both bounds belong to the range: going back from 2 leads to 4, and on from 4 to 2.
  index.Prev();
  EXPECT_EQ(index.CurrentIndex(), 4);
  index.Next();
  EXPECT_EQ(index.CurrentIndex(), 2);

  uint8_t byte = 0;
  // 33 wraps to bit 1, as 33 - 32, which gives the byte its value of 2. Bit 8 is just past the
  // byte and changes nothing.
  ByteModifyer::Set(byte, 33, true);
  ByteModifyer::Set(byte, 8, true);
  EXPECT_EQ(byte, 2);
}

TEST(CollectionsTest, SortsAreStableAndTheLastOfEqualKeysIsIndexed) {
  using Item = std::pair<int, char>;
  const std::vector<Item> items = {{1, 'a'}, {2, 'b'}, {1, 'c'}};
  EXPECT_THAT(SortListFromBigToSmall(items, &Item::first), ElementsAre(items[1], items[0], items[2]));
  // 'a' and 'c' share the key {1, 0}, and the later one replaces the earlier.
  EXPECT_EQ(ToDoubleKeysDictionary(items, &Item::first, [](const Item&) { return 0; }).at({1, 0}), items[2]);
}

// Asks for its own transition from inside OnUpdate, so the machine changes state while the current
// one is still running.
class TracingState : public State {
 public:
  TracingState(std::string name, std::string& trace) : State(std::move(name)), trace_(trace) {}
  void OnEnter() override { trace_ += "+" + Name(); }
  void OnUpdate() override { stateMachine_->Transit("next"); }
  void OnLeave() override { trace_ += "-" + Name(); }

 private:
  std::string& trace_;
};

TEST(StateMachineTest, TransitionsLeaveThenEnterAndMisuseChangesNothing) {
  std::string trace;
  TracingState a("a", trace), b("b", trace);
  StateMachine machine;
  machine.AddState(a);
  machine.AddState(b);
  machine.AddTransition(a, "next", b);
  // A transition back to the same state still leaves and enters it, hence "-b+b".
  machine.AddTransition(b, "next", b);
  // Refused are a second target for the same state and name, a transition before the first state
  // is entered, and an unknown name. None of them leaves a mark in the trace.
  EXPECT_THROW(machine.AddTransition(a, "next", a), std::invalid_argument);
  EXPECT_THROW(machine.Transit("next"), std::invalid_argument);
  machine.SetInitState(a);
  machine.EnterInitState();
  EXPECT_THROW(machine.Transit("other"), std::invalid_argument);
  machine.OnUpdate();
  machine.OnUpdate();
  EXPECT_EQ(trace, "+a-a+b-b+b");
}

}  // namespace
}  // namespace zandrel
