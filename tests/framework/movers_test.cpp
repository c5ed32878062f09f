/*
 * Steps the movers, the animation player and the clip routine by hand and checks where the object
 * ends up and when the end is reported. A mover needs its target, destination and speed set before
 * StartAnim, and then moves only in OnUpdate. The routine is advanced by calling it between steps
 * of the app. The vector helpers are tested on their own, without the fixture.
 */
#include "framework/animation/movers.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/app/app.h"
#include "engine/assets/templates.h"
#include "engine/scene/object.h"
#include "framework/animation/animation_player.h"
#include "framework/time/event_invoker.h"

namespace zandrel {
namespace {

class MoversTest : public ::testing::Test {
 protected:
  // Declared before the object, so the app exists when the panel is created.
  App app_;
  Object& object_ = InstantiateXml("<Panel size='10'><Clip name='Show' length='1'/></Panel>");
};

TEST_F(MoversTest, AStraightMoverLandsExactlyThenReportsInEveryTickUntilStopped) {
  StraightMover mover;
  int ends = 0;
  mover.SetMoveTransform(object_);
  mover.SetDestination({30, 40, 0});
  mover.SetSpeed(30);
  // Stops the mover from inside its own report at the second call, so the count must stay at 2
  // through the remaining ticks.
  mover.RegisterAnimEndEvent([&] { ++ends == 2 ? mover.StopAnim() : void(); });
  mover.StartAnim();
  mover.OnUpdate(1);
  // The way is 50 long (30, 40, 50), so 30 units along it give x = 30 * 30 / 50 = 18. The second
  // step would overshoot to 60 and must land on the destination. The third marks the end, and
  // reports begin only in the tick after that.
  EXPECT_NEAR(object_.Rect().WorldPosition().x, 18, 0.001);
  mover.OnUpdate(1);
  EXPECT_EQ(object_.Rect().WorldPosition(), (Vec2{30, 40}));
  mover.OnUpdate(1);
  EXPECT_TRUE(mover.IsAnimEnd());
  EXPECT_EQ(ends, 0);
  for (int i = 0; i < 5; ++i) mover.OnUpdate(1);
  EXPECT_EQ(ends, 2);
}

TEST_F(MoversTest, ARotationTakesTheShorterWayAndArrivesEvenAtZero) {
  for (const float destination : {-90.f, 0.f}) {
    RotateAnimator rotator;
    object_.Rect().SetRotation(10);
    rotator.SetMoveTransform(object_);
    rotator.SetDestination({0, 0, destination});
    rotator.SetSpeed(0.5f);
    rotator.StartAnim();
    rotator.OnUpdate(1);
    // One update at speed 0.5 covers half the gap: from 10 towards -90 that is -40, passing
    // through 0 and not the long way round.
    EXPECT_FLOAT_EQ(object_.Rect().Rotation(), (10 + destination) / 2);
    for (int i = 0; i < 20; ++i) rotator.OnUpdate(1);
    EXPECT_TRUE(rotator.IsAnimEnd());
  }
}

TEST_F(MoversTest, APlayerShowsItsObjectForTheLengthOfTheState) {
  EventInvoker invoker;
  AnimationPlayer player(invoker);
  player.SetAnimator(*object_.Get<Animator>());
  // Hidden first, so that playing has to show the object again; the clip lasts 1, so it is visible
  // at 0.9 and gone at 1.1.
  player.Hide();
  player.PlayAnimAutoHide("Show");
  player.OnUpdate(0.9f);
  EXPECT_TRUE(object_.IsActive());
  player.OnUpdate(0.2f);
  EXPECT_FALSE(object_.IsActive());
}

TEST_F(MoversTest, ARoutineRunsUntilItsClipIsThrough) {
  int ends = 0;
  auto routine = AnimationExtensions::PlayWithOptions(
      *object_.Get<Animator>(), "Show", [&](Object&) { ++ends; }, object_);
  int frames = 0;
  for (; routine(); ++frames) app_.Step(0.25f);
  // Four steps of 0.25 make up the clip's length of 1.
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(ends, 1);
}

TEST(VectorUtilityTest, ComparesByAngleAndLength) {
  // Vectors without a length have no angle; they give 90 and not a NaN.
  EXPECT_NEAR(VectorUtility::GetAngle({}, {}), 90, 0.001);
  EXPECT_NEAR(VectorUtility::GetAngle({2, 0, 0}, {1, 1, 0}), 45, 0.001);
  EXPECT_TRUE(VectorUtility::CompareVector({1, 2, 3}, {1, 2, 3}, 1));
  // Different lengths fail even where the directions agree.
  EXPECT_FALSE(VectorUtility::CompareVector({1, 0, 0}, {2, 0, 0}, 90));
  EXPECT_FALSE(VectorUtility::CompareVector({1, 0, 0}, {0, 1, 0}, 45));
  // The tolerance is a share of the length: 0.1 of 100 allows a difference of 9 but not of 11.
  EXPECT_TRUE(VectorUtility::SimplyCompareVector({100, 0, 0}, {109, 0, 0}, 0.1f));
  EXPECT_FALSE(VectorUtility::SimplyCompareVector({100, 0, 0}, {111, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace zandrel
