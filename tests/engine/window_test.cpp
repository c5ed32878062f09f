// The window's side of input and drawing, on a video driver that needs no display.
#include "engine/app/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/assets/templates.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"

namespace zandrel {
namespace {

TEST(WindowTest, AClickFindsItsButtonAfterAResize) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  App app;
  Window window("Test");
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  int clicks = 0;
  InstantiateXml(R"(<Button color="white" left="0" top="0" size="100"/>)", &canvas).Get<Button>()->OnClick = [&] {
    ++clicks;
  };
  const auto click = [&](int x, int y) {
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      SDL_Event event{.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                 .button = SDL_BUTTON_LEFT,
                                 .state = state,
                                 .x = x,
                                 .y = y}};
      SDL_PushEvent(&event);
      window.PumpEvents(app);
      app.Step();
      window.Present(app.BuildDrawList());
    }
  };

  // The stage is now half its size, and starts 320 pixels from the left.
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 1000, 640);
  click(25, 25);
  click(345, 615);
  EXPECT_EQ(clicks, 0);
  click(345, 25);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(app.GetWorld().GetStage().PixelScale(), 0.5f);
}

}  // namespace
}  // namespace zandrel
