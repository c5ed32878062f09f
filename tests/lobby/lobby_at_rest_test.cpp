// Where the processor draws the window, a lobby left alone comes to rest: its rays, glyph, glow and motes stop, its
// cues hold their most visible pose and its carousel its page; only a countdown's changed digit is drawn again.
#include <gtest/gtest.h>

#include "engine/animation/ambient_motion.h"
#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/render/damage.h"
#include "engine/scene/world.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using LobbyAtRestTest = LobbyTest;

TEST_F(LobbyAtRestTest, TheLobbyLeftAloneStandsStillButForItsCountdowns) {
  const Vec2 size = World::Current().GetStage().ScreenSize();
  const int width = ToInt(size.x);
  const int height = ToInt(size.y);
  const auto drawnShare = [&] {
    constexpr int kFrames = 120;
    Damage damage;
    damage.Compare(App::Current().BuildDrawList(), width, height);
    double drawn = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      driver_.Frame();
      for (const PixelBox& box : damage.Compare(App::Current().BuildDrawList(), width, height)) drawn += box.Area();
    }
    return drawn / kFrames / (static_cast<double>(width) * height);
  };
  EXPECT_GT(drawnShare(), 0.3) << "the turning rays, while the decorations move";
  AmbientMotion::Current().SetRestsWhenIdle(true);
  driver_.Wait(AmbientMotion::kRestAfter + AmbientMotion::kSettling + 1);
  EXPECT_LT(drawnShare(), 0.005) << "no more than a countdown's changed digit";
}

}  // namespace
}  // namespace zandrel
