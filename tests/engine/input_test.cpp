#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/app/main_thread.h"
#include "engine/input/modal.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace zandrel {
namespace {

// A 400x400 list with 2000 units of content and, at its middle, a button.
class InputTest : public testing::Test {
 protected:
  InputTest() {
    canvas_.Add<Canvas>();
    list_.GetObject().Rect().SetSize({400, 400});
    content_.Rect().SetSize({400, 2000});
    list_.SetContent(content_);
    button_.OnClick = [this] { ++clicks_; };
  }

  void Push(TouchPhase phase, Vec2 world) {
    Input::Current().Push(TouchEvent{phase, World::Current().GetStage().ToScreen(world)});
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) app_.Step();
  }
  void Drag(Vec2 from, Vec2 to, int frames = 1) {
    Push(TouchPhase::Began, from);
    for (int i = 1; i <= frames; ++i) {
      Run(1);
      Push(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
    }
    Run(1);
    Push(TouchPhase::Ended, to);
    Run(1);
  }
  void Tap(Vec2 at) { Drag(at, at); }

  App app_;
  Object& canvas_ = Object::Create("canvas");
  ScrollView& list_ = canvas_.CreateChild("list").Add<ScrollView>();
  Object& content_ = list_.GetObject().CreateChild("content");
  Toggle& button_ = content_.CreateChild("button").Add<Toggle>();
  int clicks_ = 0;
};

TEST_F(InputTest, ATapWithinOneFrameIsSeenToBeginAndToEnd) {
  Push(TouchPhase::Began, {});
  Push(TouchPhase::Ended, {});
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Run(1);
    EXPECT_EQ(Input::Current().Touches().at(0).Phase, phase);
  }
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(button_.IsOn());
}

TEST_F(InputTest, AButtonStaysSilentWhenLeftCoveredClippedOrDisabled) {
  Drag({}, {150, 0});
  button_.SetInteractable(false);
  Tap({});
  button_.SetInteractable(true);

  Object& cover = canvas_.CreateChild("cover");
  cover.Add<PointerListener>();
  Tap({});
  button_.GetObject().Rect().SetAnchoredPosition({0, 220});
  Tap({0, 220});
  EXPECT_EQ(clicks_, 0);
  Tap({0, 190});
  EXPECT_EQ(clicks_, 1);
}

// Escape, which the device's back key also sends, clicks a button that answers it as a tap would: not one that doesn't,
// nor while something has the focus (a text field keeps the key), nor while something covers the button or it is off.
TEST_F(InputTest, EscapeClicksAButtonThatAnswersItWhileATapCouldReachIt) {
  const auto escape = [this] {
    Input::Current().Push(KeyEvent{.Key = Key::Escape});
    Input::Current().Push(KeyEvent{.Key = Key::Escape, .Down = false});
    Run(1);
  };
  escape();
  EXPECT_EQ(clicks_, 0);
  button_.GetObject().Add<BackKeyClick>();
  escape();
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(button_.IsOn());

  PointerListener& field = canvas_.CreateChild("field").Add<PointerListener>();
  field.GetObject().Rect().SetSize({40, 40});
  field.GetObject().Rect().SetAnchoredPosition({300, 300});
  Input::Current().SetFocus(&field);
  escape();
  Input::Current().SetFocus(nullptr);
  EXPECT_EQ(clicks_, 1);

  button_.SetInteractable(false);
  escape();
  button_.SetInteractable(true);
  button_.GetObject().SetActive(false);
  escape();
  button_.GetObject().SetActive(true);
  Object& cover = canvas_.CreateChild("cover");
  cover.Add<PointerListener>();
  escape();
  EXPECT_EQ(clicks_, 1);
  cover.SetActive(false);
  escape();
  EXPECT_EQ(clicks_, 2);
  EXPECT_FALSE(button_.IsOn());
}

// A dialog that comes by itself while the finger is down on the button, as an answer brings one, leaves the release to
// the button, wherever on its scrim or frame it lands within the button. A tap begun once it shows, a release beside
// the button, and a dialog that the press itself opened click nothing beneath.
TEST_F(InputTest, APopUpThatCameWhileTheFingerWasDownLeavesTheClickToWhatWasPressed) {
  Object& dialog = canvas_.CreateChild("dialog");
  Object& scrim = dialog.CreateChild("scrim");
  scrim.Rect().SetSize({1000, 1000});
  scrim.Add<PointerListener>();
  scrim.Add<Modal>();
  Object& frame = dialog.CreateChild("frame");
  frame.Rect().SetSize({60, 60});
  int frameClicks = 0;
  frame.Add<Button>().OnClick = [&] { ++frameClicks; };
  dialog.SetActive(false);
  const auto pressThenShow = [&](Vec2 press, Vec2 release) {
    Push(TouchPhase::Began, press);
    Run(1);
    dialog.SetActive(true);
    Run(1);
    Push(TouchPhase::Ended, release);
    Run(1);
  };
  for (const Vec2 release : {Vec2{40, 0}, Vec2{}}) {
    pressThenShow({}, release);
    EXPECT_EQ(clicks_, 1) << "released on the " << (release == Vec2{} ? "frame" : "scrim");
    clicks_ = 0;
    Tap({});
    Tap({40, 0});
    EXPECT_EQ(clicks_, 0);
    dialog.SetActive(false);
  }
  EXPECT_EQ(frameClicks, 2) << "a tap once it shows is the dialog's";
  frameClicks = 0;

  pressThenShow({}, {0, 60});
  dialog.SetActive(false);
  PointerListener& opener = button_.GetObject().Add<PointerListener>();
  opener.OnDown = [&](const PointerEvent&) { dialog.SetActive(true); };
  Tap({});
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(frameClicks, 0);
}

TEST_F(InputTest, AFlingCancelsThePressCoastsAndRestsAtTheEnd) {
  Drag({}, {0, 190}, 3);
  EXPECT_FALSE(button_.IsPressed());
  const float released = list_.Offset().y;
  Run(5);
  EXPECT_GT(list_.Offset().y, released + 50);
  Run(200);
  EXPECT_FALSE(list_.IsMoving());
  EXPECT_NEAR(list_.Offset().y, 1600, 0.01f);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(InputTest, ADragAcrossAListGoesToItsParent) {
  Vec2 dragged;
  canvas_.Add<PointerListener>().OnDrag = [&](const PointerEvent& event) { dragged += event.Delta; };
  Drag({}, {100, 20}, 4);
  EXPECT_EQ(dragged, (Vec2{100, 20}));
  EXPECT_EQ(list_.NormalizedPosition().y, 0.5f);
}

TEST_F(InputTest, TheWheelAndRevealScroll) {
  list_.SetVerticalPosition(1);
  Input::Current().Push(WheelEvent{kStageSize / 2, {0, -2}});
  Run(60);
  EXPECT_NEAR(list_.Offset().y, 240, 0.01f);
  list_.Reveal(button_.GetObject());
  EXPECT_NEAR(button_.GetObject().Rect().WorldRect().min.y, -200, 0.01f);
}

TEST_F(InputTest, AClickMayLoadASceneAndMinimisingCancelsATouch) {
  World::Current().RegisterScene("Next", [] {});
  button_.OnClick = [] { World::Current().LoadScene("Next"); };
  Push(TouchPhase::Began, {});
  Run(1);
  app_.SetPaused(true);
  Push(TouchPhase::Ended, {});
  Run(3);
  EXPECT_EQ(World::Current().SceneName(), "");
  Tap({});
  Tap({});
  EXPECT_EQ(World::Current().SceneName(), "Next");
}

// A finger goes down again with no word of its lifting, as when its end went to another window: the old press is
// let go without a click, and the new one is a press of its own. A touch cancelled before it was even seen to begin
// clicks nothing either.
TEST_F(InputTest, APressWhoseEndWasLostGivesWayToTheNext) {
  Object& other = canvas_.CreateChild("other");
  other.Rect().SetAnchoredPosition({0, 500});
  other.Rect().SetSize({100, 100});
  int otherClicks = 0;
  other.Add<Button>().OnClick = [&] { ++otherClicks; };
  Push(TouchPhase::Began, {0, 500});
  Run(1);
  Tap({});
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(otherClicks, 0);

  Push(TouchPhase::Began, {});
  Input::Current().CancelTouches();
  Push(TouchPhase::Ended, {});
  Run(3);
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(button_.IsPressed());
  Tap({});
  EXPECT_EQ(clicks_, 2);
}

TEST(AppTest, CompletionsRunWhileTheLoopWaitsForItsNextFrame) {
  constexpr int kChainLength = 200;
  App app;
  int completed = 0;
  std::function<void()> call = [&] {
    std::jthread([&] { MainThread::Post([&] { ++completed == kChainLength ? app.Quit() : call(); }); });
  };
  call();
  app.Run();
  EXPECT_LT(app.GetWorld().FrameCount(), kChainLength / 2);
}

// A SIGTERM, from outside, is told apart from the player's own ending, so that the program can say which it was.
TEST(AppTest, RunAnswersTheSignalThatEndedIt) {
  App app;
  for (const int signal : {SIGTERM, SIGINT}) {
    MainThread::Post([signal] { std::raise(signal); });
    EXPECT_EQ(app.Run(), signal);
  }
  MainThread::Post([&] { app.Quit(); });
  EXPECT_EQ(app.Run(), 0);
}

TEST(AppTest, TheDeviceKeepsItsIdAndOpensOnlyWebAddresses) {
  App app;
  HeadlessDevice later;
  EXPECT_EQ(app.GetDevice().DeviceId(), later.DeviceId());
  later.OpenUrl("file:///etc/passwd");
  later.OpenUrl("https://example.com");
  EXPECT_EQ(later.OpenedUrls, std::vector<std::string>{"https://example.com"});
}

}  // namespace
}  // namespace zandrel
