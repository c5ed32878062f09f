// Where the processor draws the window, a lobby left alone comes to rest: its rays, glyph, glow and motes stop, its
// cues hold their most visible pose and its carousel its page; only a countdown's changed digit is drawn again.
#include <gtest/gtest.h>

#include "app/model/game_clock.h"
#include "engine/animation/ambient_motion.h"
#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/input/events.h"
#include "engine/render/damage.h"
#include "engine/scene/world.h"
#include "offers/model/event_buttons.h"
#include "offers/model/tiered_top_up.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class LobbyAtRestTest : public LobbyTest {
 protected:
  // The share of the screen drawn again, a frame, over two seconds.
  double DrawnShare() {
    constexpr int kFrames = 120;
    const Vec2 size = World::Current().GetStage().ScreenSize();
    const int width = ToInt(size.x);
    const int height = ToInt(size.y);
    Damage damage;
    damage.Compare(App::Current().BuildDrawList(), width, height);
    double drawn = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      driver_.Frame();
      for (const PixelBox& box : damage.Compare(App::Current().BuildDrawList(), width, height)) drawn += box.Area();
    }
    return drawn / kFrames / (static_cast<double>(width) * height);
  }

  static constexpr double kRestsAfter = AmbientMotion::kRestAfter + AmbientMotion::kSettling + 1;
};

TEST_F(LobbyAtRestTest, TheLobbyLeftAloneStandsStillButForItsCountdowns) {
  EXPECT_GT(DrawnShare(), 0.3) << "the turning rays, while the decorations move";
  AmbientMotion::Current().SetRestsWhenIdle(true);
  driver_.Wait(kRestsAfter);
  EXPECT_LT(DrawnShare(), 0.005) << "no more than a countdown's changed digit";
}

// The carousel turns by itself while the lobby is stirred. The page that it brings in is no news, even one whose dot
// pops in again (the tiered top-up's free tier), so the lobby rests on time whichever page it turned to.
TEST_F(LobbyAtRestTest, TheCarouselsOwnTurnsDoNotKeepTheLobbyAwake) {
  const auto& buttons = Get<GetEventButtonDefineProtocolModel>();
  const EventButtonDefine tiered = buttons.GetDefine(ObtainWayType::ToTieredTopUp);
  ASSERT_TRUE(
      Get<TieredTopUpGiftPackClaimForFreeParser>().HasClaimForFree(ObtainWayParser::GetEventID(tiered.Redirect)))
      << "the tiered top-up's page, with its dot";
  const auto pages = std::ssize(buttons.GetActiveButtonDefines(Get<GameDateTimeRegulator>().GetAccuracyServerTime()));
  ASSERT_GE(pages, 3);
  AmbientMotion::Current().SetRestsWhenIdle(true);
  for (int page = 1; page <= pages; ++page) {
    // The carousel turns five seconds after the tap, two after a key that the lobby ignores.
    driver_.Tap("event_buttons/next");
    driver_.Wait(3);
    driver_.PressKey(Key::X);
    driver_.Wait(kRestsAfter);
    EXPECT_LT(DrawnShare(), 0.005) << "at rest, the carousel having turned on from page " << page;
  }
}

}  // namespace
}  // namespace zandrel
