/*
 * Drives the tweens by hand: the tests pass made-up frame lengths to OnUpdate, so expected values
 * follow from arithmetic and not from a clock. Callbacks record what is reported, and in which
 * order. Frames run on past the end to show that nothing is told twice. The web view rectangle
 * needs no frames, only a screen size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/tweens/easing_move_tool.h"
#include "ui/tweens/number_tweens.h"
#include "ui/tweens/web_view_rect_calculator.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

constexpr int kEnd = -1;

// Six quarter frames pass for a count of length 1, so the last two must add nothing. Halves go
// towards the start: 0 to 10 gives 2.5 as 2, while 10 to 0 gives 7.5 as 8. With start equal to
// target only kEnd arrives.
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
  // Four dots in 2 seconds are 0.5 apart. The 1.1 frame ticks twice and loses 0.1; had that been
  // kept, 0.45 would tick too. The first 10 gives just the two dots left, then the end.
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
  // The end callback queues a new count on the calculator that is calling it. Frames three and
  // four play that one.
  calculator.PlayChangeEffect({0, 4, 1, [&] { calculator.PlayChangeEffect({100, 200, 1, {}, report}); }, report});
  for (int frame = 0; frame < 5; ++frame) calculator.OnUpdate(0.5f);
  EXPECT_THAT(reports, ElementsAre(2, 4, 150, 200));
}

TEST(EasingMoveToolTest, EndsAtTheExactDestinationAndOutlivesItsObject) {
  App app;
  Object& card = Object::Create("card");
  int ends = 0;
  EasingMoveTool tool;
  tool.SetRectTransform(card.Rect());
  tool.SetDestinationVector3(100, -0.1f);
  tool.SetDuration(1);
  tool.RegisterOnMoveEnd([&] { ++ends; });
  tool.Start();
  tool.OnUpdate(0.5f);
  // Half the time covers a quarter of the way, 0.5 squared.
  EXPECT_FLOAT_EQ(card.Rect().AnchoredPosition().x, 25);
  tool.OnUpdate(0.6f);
  // Compared exactly: the late frame, 1.1 in all, must land on the destination itself.
  EXPECT_EQ(card.Rect().AnchoredPosition(), (Vec2{100, -0.1f}));

  card.Destroy();
  // The step lets the destruction take effect before the tool runs again; its end must still be
  // told, once.
  app.Step();
  tool.Start();
  tool.OnUpdate(1);
  tool.OnUpdate(1);
  EXPECT_EQ(ends, 2);
}

TEST(WebViewRectCalculatorTest, FollowsTheStageOnTallAndWideScreens) {
  World world;
  world.SetScreenSize({1080, 2340});
  // The scale is the smaller of 1080/720 and 2340/1280, so 1.5. The height becomes 1920, leaving
  // 210 above and below.
  EXPECT_EQ(WebViewRectCalculator::GetCurrentRectInfo({720, 1280}, {}), (Rect{{0, 210}, {1080, 2130}}));
  world.SetScreenSize({1000, 640});
  // Here 640/1280 gives 0.5, so the size is 100 by 50. The centre is (500 + 40 * 0.5, 320 - 200 *
  // 0.5) = (520, 220): the y offset is subtracted.
  EXPECT_EQ(WebViewRectCalculator::GetCurrentRectInfo({200, 100}, {40, 200}), (Rect{{470, 195}, {570, 245}}));
}

}  // namespace
}  // namespace zandrel
