/*
 * Feeds the timer classes ticks of chosen lengths, so that no test depends on a clock. What fires
 * in a tick stands before that tick's dot: ".a." is nothing in the first tick and one firing in
 * the second. The order of letters between two dots is the order of firing.
 */
#include "framework/time/timers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/base/cause.h"
#include "framework/time/event_invoker.h"

namespace zandrel {
namespace {

// Callbacks write letters into a trace, and each tick ends with a dot.
class TimersTest : public testing::Test {
 public:
  // Methods, not lambdas, because the invoker knows a scheduled method by its object and its
  // address, and can restart or cancel it.
  void A() { trace_ += 'a'; }
  void B() { trace_ += 'b'; }
  void NoteCause() { causes_.push_back(Cause::Current()); }
  void EverySecond() {
    A();
    invoker_.Invoke(this, &TimersTest::EverySecond, 1);
  }

 protected:
  Callback<> Write_(char letter) {
    return [this, letter] { trace_ += letter; };
  }

  // Hands over the trace and empties it, so each expectation covers its own ticks alone.
  template <class Timer>
  std::string Run_(Timer& timer, std::initializer_list<float> ticks) {
    for (const float tick : ticks) {
      timer.OnUpdate(tick);
      trace_ += '.';
    }
    return std::exchange(trace_, "");
  }

  std::string trace_;
  std::vector<std::uint64_t> causes_;
  EventInvoker invoker_;
};

TEST_F(TimersTest, SchedulingAMethodAgainRestartsItAndKeepsItsTurn) {
  invoker_.Invoke(this, &TimersTest::A, 2);
  invoker_.Invoke(this, &TimersTest::B, 3);
  EXPECT_EQ(Run_(invoker_, {1}), ".");
  // One second in, A starts over with 2 to go and falls due together with B at 3. It still fires
  // first, as it was scheduled first to begin with.
  invoker_.Invoke(this, &TimersTest::A, 2);
  EXPECT_EQ(Run_(invoker_, {1, 1, 9}), ".ab..");

  // The turns outlast a firing: B is armed first here, yet A goes before it.
  invoker_.Invoke(this, &TimersTest::B, 0);
  invoker_.Invoke(this, &TimersTest::A, 0);
  EXPECT_EQ(Run_(invoker_, {0}), "ab.");

  invoker_.Invoke(this, &TimersTest::A, 0);
  invoker_.Invoke(this, &TimersTest::B, 0);
  invoker_.CancelInvoke(this, &TimersTest::A);
  EXPECT_EQ(Run_(invoker_, {1}), "b.");
}

TEST_F(TimersTest, AnActionThatSchedulesItselfCarriesNoTimeOver) {
  invoker_.Invoke(this, &TimersTest::EverySecond, 1);
  // A fires at 1.5, and its next second counts from there. Were the spare 0.5 carried over, the
  // third tick would fire as well.
  EXPECT_EQ(Run_(invoker_, {0.75f, 0.75f, 0.75f, 0.75f}), ".a..a.");
}

// What a tap leaves for later is the tap's doing, as a page that opens once its panel has popped up.
TEST_F(TimersTest, AnActionRunsForTheCauseThatArmedItLast) {
  const std::uint64_t tap = Cause::New();
  const auto note = [this] { NoteCause(); };
  // The lambda armed twice is two entries, one without a cause and one for the tap. The method
  // armed twice is one entry, which takes the later cause.
  invoker_.Invoke(note, 1);
  invoker_.Invoke(this, &TimersTest::NoteCause, 2);
  {
    const Cause::Scope cause(tap);
    invoker_.Invoke(note, 1);
    invoker_.Invoke(this, &TimersTest::NoteCause, 2);
  }
  EXPECT_EQ(Run_(invoker_, {1, 1}), "..");
  EXPECT_EQ(causes_, (std::vector<std::uint64_t>{Cause::kNone, tap, tap}));
  // The cause is put back once the actions have run.
  EXPECT_EQ(Cause::Current(), Cause::kNone);
}

TEST_F(TimersTest, ActionsMayScheduleAndCancelAndSpentLambdasAreDropped) {
  invoker_.Invoke(
      [this] {
        // Cancelling from inside an action also drops 'c', due in this very tick. The fifty armed
        // afterwards have no delay and still run before the tick ends.
        invoker_.CancelAllInvoke();
        for (int i = 0; i < 50; ++i) invoker_.Invoke(Write_('x'), 0);
      },
      0);
  invoker_.Invoke(Write_('c'), 0);
  EXPECT_EQ(Run_(invoker_, {0}), std::string(50, 'x') + ".");
  EXPECT_EQ(invoker_.EventCount(), 0);
}

TEST_F(TimersTest, AThrowingActionStaysFiredAndTheRestRunNextTick) {
  invoker_.Invoke([] { throw std::runtime_error("fault"); }, 0);
  invoker_.Invoke(Write_('a'), 0);
  // The exception leaves OnUpdate before 'a' has its turn. The next tick runs 'a' and not the
  // thrower, which would throw again.
  EXPECT_THROW(invoker_.OnUpdate(0), std::runtime_error);
  EXPECT_EQ(Run_(invoker_, {0}), "a.");
}

TEST_F(TimersTest, ArgEventsRepeatPauseAndCanCancelThemselves) {
  ArgEventInvoker invoker;
  invoker.Invoke(Write_('a'), 0.5f, 3);
  invoker.SetActive(false);
  // Time that passes while inactive doesn't count towards the delay.
  EXPECT_EQ(Run_(invoker, {9}), ".");
  invoker.SetActive(true);
  // The tick of 2 spans four intervals but fires once: this invoker doesn't catch up.
  EXPECT_EQ(Run_(invoker, {0.25f, 0.25f, 2, 0.5f, 0.5f}), ".a.a.a..");

  invoker.Invoke(Write_('f'), 1, ArgEventInvoker::kForever);
  invoker.Invoke([&] { invoker.CancelAllInvoke(); }, 2);
  EXPECT_EQ(Run_(invoker, {1, 1, 1}), "f.f..");
}

TEST_F(TimersTest, TheSharedQueueFiresATickAfterTheDelay) {
  DelayQueueEventTrigger queue;
  queue.Invoke(Write_('a'), 0.25f);
  queue.Invoke(Write_('b'), 0);
  queue.Invoke(Write_('b'), 0);
  // The first tick uses up the delay of 0 and the second fires it. The delay of 0.25 is used up in
  // the third, at 0.3, and fires in the fourth.
  EXPECT_EQ(Run_(queue, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}), ".bb..a..");
}

TEST_F(TimersTest, ASimpleTimerFiresOnceOrCatchesUp) {
  SimpleTimer timer;
  timer.SetIntervalTime(1);
  timer.SetIntervalEvent(Write_('a'));
  // The negative tick is ignored; were it counted, the tick of 1 would only get back to 0.
  EXPECT_EQ(Run_(timer, {-1, 1, 5}), ".a..");
  timer.Initial();
  timer.SetRepeat(true);
  // 3.5 gives three firings and leaves 0.5, which the next tick completes.
  EXPECT_EQ(Run_(timer, {3.5f, 0.5f}), "aaa.a.");
  // With an interval of 0 a repeating timer fires once a tick instead of looping without end.
  timer.SetIntervalTime(0);
  EXPECT_EQ(Run_(timer, {1, 1}), "a.a.");
}

TEST_F(TimersTest, AChainAddsItsTimesAndASchedulerSharesOneTimeLine) {
  // The handler is taken by value, so each run starts with a fresh one.
  const auto run = [this](auto handler, bool repeat, std::initializer_list<float> ticks) {
    handler.AddTimeEvent({Write_('a'), 2});
    handler.AddTimeEvent({Write_('b'), 1});
    handler.RegisterAllEventTriggeredEvent(Write_('!'));
    handler.SetRepeat(repeat);
    return Run_(handler, ticks);
  };
  EXPECT_EQ(run(TimeEventChain(), false, {1, 1, 1, 9}), ".a.b!..");
  // The chain fires at 2 and at 2 + 1 = 3, then starts over: 8 covers two rounds and the 'a' of a
  // third, whose 'b' comes at 9.
  EXPECT_EQ(run(TimeEventChain(), true, {8, 1}), "ab!ab!a.b!.");
  EXPECT_EQ(run(TimeEventScheduler(), false, {1, 1, 9}), "b.a!..");
  // Both times count from the start, so a round lasts 2. When one tick passes both events, they
  // fire in the order they were added.
  EXPECT_EQ(run(TimeEventScheduler(), true, {5}), "ab!ab!b.");
}

TEST_F(TimersTest, ACountDownEndsOnce) {
  CountDownTrigger trigger;
  trigger.RegisterOnCountDownEvent([this](int count) { trace_ += std::to_string(count); });
  trigger.RegisterOnCountDownEndEvent(Write_('!'));
  trigger.SetTriggerCount(2);
  for (int i = 0; i < 3; ++i) trigger.CountDown();
  // The count goes on below zero, but the end is announced at zero alone.
  EXPECT_EQ(trace_, "10!-1");
}

}  // namespace
}  // namespace zandrel
