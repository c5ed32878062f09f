#include "battle/deploy/widgets/hero_card_pointer.h"

#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

class HeroCardPointerTest : public testing::Test {
 protected:
  HeroCardPointerTest() {
    canvas_.Add<Canvas>();
    card_.GetObject().Rect().SetSize({100, 140});
    card_.OnClick = [this] { ++clicks_; };
    card_.OnDoubleClick = [this] { ++doubleClicks_; };
    card_.OnPress = [this] { ++presses_; };
    card_.OnPressUp = [this] { ++pressUps_; };
  }

  void Push(TouchPhase phase) { Input::Current().Push(TouchEvent{phase, World::Current().GetStage().ToScreen({})}); }
  void Pass(float seconds) {
    for (; seconds > 0; seconds -= App::kFrameTime) app_.Step();
  }
  // Down for a frame, then up: 2/60 s.
  void Tap() {
    Push(TouchPhase::Began);
    app_.Step();
    Push(TouchPhase::Ended);
    app_.Step();
  }

  App app_;
  Object& canvas_ = Object::Create("canvas");
  DeploySingleHeroCardPointer& card_ = canvas_.CreateChild("card").Add<DeploySingleHeroCardPointer>();
  int clicks_ = 0;
  int doubleClicks_ = 0;
  int presses_ = 0;
  int pressUps_ = 0;
};

// Every click within 0.28 s of the last single click is a double one; a double click doesn't restart that time.
TEST_F(HeroCardPointerTest, AClickWithinTheTimeOfTheLastSingleClickIsADoubleOne) {
  Tap();
  Pass(0.15f);
  Tap();
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(doubleClicks_, 1);
  Pass(0.08f);
  Tap();
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(doubleClicks_, 1);
}

// The press opens the skill manual, and the click that ends it still counts; clicks can be switched off, presses not.
TEST_F(HeroCardPointerTest, AHoldPressesOnceAndThenClicks) {
  for (const bool interactable : {true, false}) {
    card_.SetInteractable(interactable);
    clicks_ = presses_ = pressUps_ = 0;
    Pass(0.3f);
    Push(TouchPhase::Began);
    Pass(0.25f);
    EXPECT_EQ(presses_, 0);
    Pass(0.6f);
    EXPECT_EQ(presses_, 1);
    Push(TouchPhase::Ended);
    app_.Step();
    EXPECT_EQ(pressUps_, 1);
    EXPECT_EQ(clicks_, interactable ? 1 : 0);
  }
  EXPECT_EQ(doubleClicks_, 0);
}

}  // namespace
}  // namespace zandrel
