#include <algorithm>
#include <random>

#include "app/web/web_page_facade.h"
#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "engine/assets/templates.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "lobby/notices/web_announcement_facade.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "scenes/scene_services.h"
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

// Web pages opened, tapped about in and closed while friends invite the player, mail comes in and the lobby pops
// its own things up: each outing starts on a page, with something on its way.
class WebPageRandomTapsTest : public RandomTapsTest {
 protected:
  LockstepServer& Server() { return driver_.Service<LockstepServer>(); }
};

TEST_P(WebPageRandomTapsTest, NeverRaiseAnErrorOrLeadToADeadEnd) {
  constexpr int kGesturesOnAPage = 30;
  constexpr const char* kFriends[] = {"Aria", "Bram", "Cyrus"};
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  for (const char* name : kFriends)
    Play(std::string("server friend make ") + name + "\nserver friend befriend " + name);
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  std::mt19937 random(GetParam());
  const auto roll = [&] { return std::uniform_real_distribution(0.0, 1.0)(random); };
  const std::vector<Callback<>> openers = {
      [] { Get<BetWheelFacade>().OpenPanel(); },
      [] { Get<WebAnnouncementFacade>().OpenPageFromLobbyMenu(); },
      [] { Get<WebPageFacade>().OpenPage(WebAddressType::Terms, "SettingsTermsOfService"); },
  };
  Wanderer wanderer(driver_, GetParam());
  try {
    for (int outing = 0; wanderer.Gestures() < SoakSize(150, 1500); ++outing) {
      // Now and then from a fresh start, with the page opened as the lobby shows, so that its own pop-ups come too.
      if (roll() < 0.2) {
        if (roll() < 0.5) Play("server gift-pack-notice 302");
        driver_.Restart();
        Play("wait lobby_hero 60");
      }
      openers[outing % openers.size()]();
      // Answers that take a while, as they do over a real network, so that taps land while they are on their way.
      for (const char* call : {"GetFriendBattleInvitation", "GetPlayerIdentityInfo", "GetBetWheelDefine",
                               "HasRegisteredCountryEvent", "GetNewsSetting", "GetMailState"}) {
        if (roll() < 0.4) Play(std::string("server delay ") + call + " " + std::to_string(roll()) + " always");
        if (roll() < 0.1) Play(std::string("server fail ") + call);
      }
      // The invitation goes out just after a poll, and the taps begin about when the next one brings it.
      const auto polls = [&] { return std::ranges::count(Server().RequestedPaths(), "GetFriendBattleInvitation"); };
      const auto before = polls();
      driver_.WaitUntil([&] { return polls() > before; }, 6);
      // The wanderer may have removed the friend.
      const std::string inviter = kFriends[random() % std::size(kFriends)];
      if (roll() < 0.7) Play("server friend befriend " + inviter + "\nserver friend invite " + inviter);
      if (roll() < 0.3) Play("server mail gift 1:0:10");
      driver_.Wait(4 + roll() * 1.2);
      for (int gesture = 0; gesture < kGesturesOnAPage; ++gesture) wanderer.Wander();
      Play("server heal");
      wanderer.ReturnToLobby();
    }
  } catch (const DriverError& error) {
    FAIL() << "After " << wanderer.Gestures() << " gestures: " << error.what() << "\n"
           << driver_.SavePicture("web-page-taps-" + std::to_string(GetParam()));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WebPageRandomTapsTest, SoakSeeds(3, 30), ::testing::PrintToStringParamName());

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
