/*
 * Drives a scene of pages with swipes, taps and presses, and checks where the pages come to rest,
 * when listeners and redraws run, and what a finger put down on moving pages does. Other tests use
 * the same scene for the panel animation, the touch effects, pinches and touch areas. A switch
 * only starts a glide, so the tests wait a second or more before they look at the page arrived.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "framework/view/game_canvas.h"
#include "tests/support/driver_test.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/screen/screen_animator.h"
#include "ui/screen/screen_views.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {
namespace {

using enum ScrollScreenSlotType;

// On a 1080x1920 screen.
class PagesTest : public DriverTest {
 protected:
  PagesTest() {
    Play("scene pages\nwait open");
    World::Current().SetScreenSize({1080, 1920});
  }

  static ScrollingScreenPresenter& Pages() { return *Inject<ScrollingScreenPresenter>(); }
  // The driver counts in stage units, 1.5 pixels each on this screen, whose 1080 pixels are 720
  // units. The wait lets the glide end before the next swipe.
  void SwipePixels(float pixels) {
    driver_.Swipe({0, -300}, {pixels / 1.5f, -300}, 0.2);
    driver_.Wait(1);
  }
  // All fingers go into one frame, numbered from 0 by their place in the list, so a later call in
  // the same order moves the same fingers.
  void Fingers(TouchPhase phase, const std::vector<Vec2>& positions) {
    int finger = 0;
    for (const Vec2 position : positions) Input::Current().Push(TouchEvent{phase, position, finger++});
    driver_.Frame();
  }
  static int ShownEffects() {
    return static_cast<int>(
        std::ranges::count_if(Inject<TouchScreenEFXContainerView>()->GetObject().Children(), &Object::IsActive));
  }
};

TEST_F(PagesTest, ASwipeMovesOnePageIfItIsLongEnoughAndNotLocked) {
  // The swipes build on one another: 85 pixels are too few to leave the lobby, 95 are enough, and
  // at Challenge a further swipe leads nowhere.
  for (const auto& [pixels, page] : {std::pair{-85, Lobby}, {-95, Community}, {-500, Challenge}, {-200, Challenge}}) {
    SwipePixels(static_cast<float>(pixels));
    EXPECT_EQ(Pages().GetCurrentPage(), page) << pixels;
  }
  Pages().SetTouchLockerActivation(true);
  SwipePixels(200);
  EXPECT_EQ(Pages().GetCurrentPage(), Challenge);
  EXPECT_FALSE(driver_.HasLogged("shaking"));
}

TEST_F(PagesTest, ListenersRunOnArrivalAndOnlyThePageAtRestIsDrawn) {
  std::string heard;
  Pages().AddRegisterOnSwitchPage([&](int page) { heard += std::to_string(page); });
  Pages().AddRegisterOnSwitchPage([&] { heard += "store "; }, Store);
  const Canvas& lobbyCanvas = *Inject<GameCanvas, LobbyPageCanvasAttr>()->GetObject().OwnCanvas();

  Pages().SwitchPage(Store);
  driver_.Frame();
  // Asked for one frame into the other switch's glide. Nothing is heard until the pages rest, and
  // then only one page number, after the listener for the store, though that one was added second.
  Pages().SwitchPage(Bag);
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(lobbyCanvas.IsVisible());
  driver_.Wait(1);
  EXPECT_EQ(heard, "store 0");
  EXPECT_FALSE(lobbyCanvas.IsVisible());

  Pages().InitializeState();
  Play("tap open");
  EXPECT_EQ(heard, "store 0");
}

// A page out of sight is drawn again as it comes into sight, once however often it was asked, and before the frame in
// which it shows; one in sight, at once.
TEST_F(PagesTest, ARedrawOfAPageOutOfSightWaitsUntilItComesIntoSight) {
  struct Page {
    int Redrawn = 0;
    void Redraw() { ++Redrawn; }
  } store, lobby;
  Pages().RedrawWhenInSight(Store, {&store, &Page::Redraw});
  Pages().RedrawWhenInSight(Store, {&store, &Page::Redraw});
  Pages().RedrawWhenInSight(Lobby, {&lobby, &Page::Redraw});
  EXPECT_EQ(lobby.Redrawn, 1);
  EXPECT_FALSE(Pages().IsInSight(Store));
  // The glide to the bag never brings the store into the window.
  Pages().SwitchPage(Bag);
  driver_.Wait(1);
  EXPECT_TRUE(Pages().IsAtPage(Bag));
  EXPECT_EQ(store.Redrawn, 0);
  // Tells coming into sight from arriving: after one frame the store is in sight and redrawn, but
  // its listener has not run yet.
  bool hasArrived = false;
  Pages().AddRegisterOnSwitchPage([&] { hasArrived = true; }, Store);
  Pages().SwitchPage(Store);
  driver_.Frame();
  EXPECT_TRUE(Pages().IsInSight(Store));
  EXPECT_FALSE(hasArrived);
  EXPECT_EQ(store.Redrawn, 1);
  driver_.Wait(1);
  EXPECT_EQ(store.Redrawn, 1);
  // Hidden side pages are out of sight, until they are shown again.
  Pages().SwitchPage(Bag);
  driver_.Wait(1);
  Pages().SetSidePagesActive(false);
  EXPECT_FALSE(Pages().IsInSight(Bag));
  // Counts with the store's counter again, so the waiting redraw takes it from 1 to 2, with no
  // frame between.
  Pages().RedrawWhenInSight(Bag, {&store, &Page::Redraw});
  EXPECT_EQ(store.Redrawn, 1);
  Pages().SetSidePagesActive(true);
  EXPECT_EQ(store.Redrawn, 2);
}

TEST_F(PagesTest, AFingerPutDownWhileThePagesMoveDragsTheListOfThePageArrivedButTapsNothing) {
  Pages().SwitchPage(Store);
  auto& list = *driver_.WaitFor("list").Get<ScrollView>();
  // Taken while the store is at rest, so that the later presses land where the item will be, not
  // where it is during the glide.
  const Vec2 last = driver_.WaitFor("last").Rect().WorldRect().Center();
  // At once, and a few frames into the pages' glide from the lobby, which lasts about 40.
  for (const int frames : {0, 1, 5, 20}) {
    list.SetOffset({});
    Pages().SwitchPage(Lobby);
    driver_.Wait(1.5);
    Pages().SwitchPage(Store);
    for (int frame = 0; frame < frames; ++frame) driver_.Frame();
    driver_.Swipe({0, -300}, {0, 300}, 1, 0.25);
    driver_.Wait(1);
    // The finger travels 600 units: more than 100 shows that the list took up the drag, less than
    // 600 that it did not outrun the finger.
    EXPECT_GT(list.Offset().y, 100) << frames;
    EXPECT_LT(list.Offset().y, 600) << frames;

    // A press that the moving pages caught clicks nothing once they rest.
    Pages().SwitchPage(Lobby);
    driver_.Wait(1.5);
    Pages().SwitchPage(Store);
    for (int frame = 0; frame < frames; ++frame) driver_.Frame();
    driver_.PressAt(last, 1);
    driver_.Wait(1);
    EXPECT_LT(list.Offset().y, 1000) << frames;
  }
}

TEST_F(PagesTest, TheScreenAnimatorBlocksInputAndRefusesASecondPanel) {
  auto& first = Object::Create("first").Add<UIViewBase>();
  auto& second = Object::Create("second").Add<UIViewBase>();
  second.Hide();
  Inject<ScreenAnimator>()->ScreenShow(first);
  Inject<ScreenAnimator>()->ScreenShow(second);
  EXPECT_TRUE(driver_.HasLogged("Open UI animation is conflict. Current : first. Conflict : second"));
  EXPECT_FALSE(second.IsActive());
  // The opening ends between 0.3 and 0.35 s, and the block stays active until then.
  driver_.Wait(0.3);
  EXPECT_TRUE(Inject<PlayerBehaviourBlock>()->IsActive());
  driver_.Wait(0.05);
  EXPECT_FALSE(Inject<PlayerBehaviourBlock>()->IsActive());
}

TEST_F(PagesTest, SixFingersShareFiveEffectsWhichTheSwitchEnds) {
  Fingers(TouchPhase::Began, std::vector(6, Vec2{100, 600}));
  driver_.Wait(1);
  EXPECT_EQ(ShownEffects(), 5);
  EXPECT_FALSE(TouchScreenAssistant().IsPlayerFingerInScreen());

  // No finger has been lifted, so it is the switch that ends the effects.
  Inject<TouchScreenEFXTxtModel>()->RecordEnableState(false);
  driver_.Wait(1);
  EXPECT_EQ(ShownEffects(), 0);
  EXPECT_THAT(LocalFile("TouchScreenEFX.txt").ReadLines(), testing::ElementsAre(R"({"Items":[false]})"));
}

TEST_F(PagesTest, APinchIsReportedAsAFractionOfTheScreen) {
  TouchDetector detector(true);
  float scaled = 0;
  detector.RegisterOnScaled([&](float amount) { scaled += amount; });
  detector.EnableDetect();
  Fingers(TouchPhase::Began, {{400, 600}, {600, 600}});
  Fingers(TouchPhase::Moved, {{396, 600}, {606, 600}});
  detector.OnUpdate();
  // The fingers part from 200 to 210 pixels, and 10 / 1080 is 0.00926.
  EXPECT_NEAR(scaled, 0.00926f, 1e-5f);
}

TEST_F(PagesTest, ATouchAreaFollowsTheStageOnTallAndWideScreens) {
  // The tall screen shows the stage at 1080 / 720 = 1.5, with (2400 - 1920) / 2 = 240 pixels left
  // below it, so the corner lies at 20 * 1.5 = 30 and 240 + 100 * 1.5 = 390. The corner itself is
  // inside; a pixel to the left or below is not.
  for (const auto& [screen, corner] : {std::pair<Vec2, Vec2>{{1080, 2400}, {30, 390}}, {{2000, 1280}, {950, 100}}}) {
    World::Current().SetScreenSize(screen);
    TouchBoundaryChecker checker;
    checker.SetBoundaryInfo({.Top = 200, .Bottom = 100, .Leftmost = 20, .Rightmost = 120});
    EXPECT_TRUE(checker.IsTouchInArea(corner.x, corner.y));
    EXPECT_FALSE(checker.IsTouchInArea(corner.x - 1, corner.y));
    EXPECT_FALSE(checker.IsTouchInArea(corner.x, corner.y - 1));
  }
}

}  // namespace
}  // namespace zandrel
