#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/tweens/number_tweens.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

constexpr int kEnd = -1;

std::vector<int> CountInQuarters(int start, int target) {
  std::vector<int> reports;
  SlowlyChangingNumberTool tool;
  tool.RegisterOnNumberAddition([&](int number) { reports.push_back(number); });
  tool.RegisterOnceOnEndEvent([&] { reports.push_back(kEnd); });
  tool.SetStartNumber(start, 1);
  tool.StartPlayNumber(target);
  for (int frame = 0; frame < 6; ++frame) tool.OnUpdate(0.25f);
  return reports;
}

TEST(NumberTweensTest, ACountLagsTowardsItsStartAndEndsOnce) {
  EXPECT_THAT(CountInQuarters(0, 10), ElementsAre(2, 5, 7, 10, kEnd));
  EXPECT_THAT(CountInQuarters(10, 0), ElementsAre(8, 5, 3, 0, kEnd));
  EXPECT_THAT(CountInQuarters(5, 5), ElementsAre(kEnd));
}

TEST(NumberTweensTest, ATickerDropsTheRemainderAndNeverOvershoots) {
  std::string trace;
  TickerTapeTimerTool ticker;
  ticker.SetTotalDots(4);
  ticker.SetDuration(2);
  ticker.RegisterOnTickEvent([&] { trace += 't'; });
  ticker.RegisterOnEndEvent([&] { trace += '!'; });
  ticker.Start();
  for (const float frame : {1.1f, 0.45f, 10.f, 10.f}) {
    ticker.OnUpdate(frame);
    trace += '.';
  }
  EXPECT_EQ(trace, "tt..tt!..");
}

TEST(NumberTweensTest, ACountMayBeQueuedFromTheEndOfAnother) {
  std::vector<int> reports;
  const auto report = [&](int number) { reports.push_back(number); };
  AddNumberQueueCalculator calculator;
  calculator.PlayChangeEffect({0, 4, 1, [&] { calculator.PlayChangeEffect({100, 200, 1, {}, report}); }, report});
  for (int frame = 0; frame < 5; ++frame) calculator.OnUpdate(0.5f);
  EXPECT_THAT(reports, ElementsAre(2, 4, 150, 200));
}

}  // namespace
}  // namespace zandrel
