#include <algorithm>

#include "driver/journeys.h"
#include "engine/assets/templates.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "tests/soak/soak.h"
#include "tests/soak/wanderer.h"
#include "tests/support/driver_test.h"

namespace zandrel {
namespace {

constexpr int kGesturesBetweenReturns = 250;

// Each seed starts from another of these, so that what money, chests and heroes unlock is tapped too.
constexpr const char* kAccounts[] = {
    "server state rich\nserver state all-heroes\nserver state all-arcanes\nserver chest Gold Silver Legend",
    "",
    "server state rich\nserver trophies 2000\nserver state season-ticket\nserver chest Silver Gold",
    "server state broke\nserver state all-heroes\nserver chest Gold",
};

class RandomTapsTest : public DriverTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  RandomTapsTest() : DriverTest({.Seed = GetParam()}) {}
};

// The driver fails the frame in which the game logs an Error.
TEST_P(RandomTapsTest, NeverRaiseAnErrorOrLeadToADeadEnd) {
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  Play(kAccounts[(GetParam() - 1) % std::size(kAccounts)]);
  driver_.Restart();

  Wanderer wanderer(driver_, GetParam());
  try {
    for (int outing = 0; wanderer.Gestures() < SoakSize(500, 2500); ++outing) {
      // Left to chance, the one button that leads to half of the game would hardly ever be tapped.
      if (outing % 2 == 1) {
        driver_.PressAt(*AimAt("lobby/battle").Point);
        // A deck with a gap or full chest slots bring a dialog instead.
        driver_.WaitUntil([] { return !FindWidgets("intro").empty(); });
      }
      for (int gesture = 0; gesture < kGesturesBetweenReturns; ++gesture) wanderer.Wander();
      wanderer.ReturnToLobby();
    }
  } catch (const DriverError& error) {
    FAIL() << "After " << wanderer.Gestures() << " gestures: " << error.what() << "\n"
           << driver_.SavePicture("random-taps-" + std::to_string(GetParam()));
  }
  std::printf("%d gestures, %d of them swipes, on %d widgets in %.0f s of play\n", wanderer.Gestures(),
              wanderer.Swipes(), wanderer.WidgetsTried(), driver_.Seconds());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapsTest, SoakSeeds(4, 40), ::testing::PrintToStringParamName());

// A new player who taps about at each stage of the tutorials: the steps wait for their own taps, the rest does no harm,
// and there is always a way on.
class TutorialRandomTapsTest : public RandomTapsTest {};

TEST_P(TutorialRandomTapsTest, NeverRaiseAnErrorOrLeadToADeadEnd) {
  constexpr int kStages[] = {0, 1, 2, 5, 6};
  Play("server tutorial " + std::to_string(kStages[(GetParam() - 1) % std::size(kStages)]));
  driver_.RunFile(JourneyPath("parts/log-in.drive"));
  Wanderer wanderer(driver_, GetParam());
  try {
    while (wanderer.Gestures() < SoakSize(400, 2000)) wanderer.Wander();
    // A step that waits for a touch anywhere says so; every other waits for a button, and skipping doesn't count.
    const auto canGoOn = [] {
      const auto isNotSkip = [](const Tappable& each) {
        return each.Widget->Path().find("tutorial_skip") == std::string::npos;
      };
      return std::ranges::any_of(FindTappables(), isNotSkip) || !FindWidgets("guide/hint").empty();
    };
    EXPECT_TRUE(driver_.WaitUntil(canGoOn)) << DescribeScreen();
  } catch (const DriverError& error) {
    FAIL() << "After " << wanderer.Gestures() << " gestures: " << error.what() << "\n"
           << driver_.SavePicture("tutorial-taps-" + std::to_string(GetParam()));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialRandomTapsTest, SoakSeeds(5, 40), ::testing::PrintToStringParamName());

// A dialog whose buttons lead nowhere is a dead end, however long its ways out are tapped.
TEST(WandererTest, ReportsAScreenWithNoWayBack) {
  Driver driver;
  driver.LoadScene([] {
    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    InstantiateXml(
        R"(<Panel name="dialog"><Button name="close" y="-100" size="200 80"/><Button name="confirm" y="100" size="200 80"/></Panel>)",
        &canvas);
  });
  ASSERT_EQ(FindTappables().size(), 2u);
  Wanderer wanderer(driver, 1, 60);
  EXPECT_THROW(wanderer.ReturnToLobby(), DriverError);
  EXPECT_GT(driver.Seconds(), 60);
}

}  // namespace
}  // namespace zandrel
