// The window's side of input and drawing, on a video driver that needs no display.
#include "engine/app/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "engine/animation/ambient_motion.h"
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

// What the window shows stays until the draw list changes or the window loses its pixels.
TEST(WindowTest, AnUnchangedFrameLeavesTheWindowAsItIsUntilItIsExposed) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  App app;
  Window window("Test");
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  Object& square = InstantiateXml(R"(<Box color="white" size="200"/>)", &canvas);
  SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
  const auto frame = [&] {
    window.PumpEvents(app);
    app.Step();
    window.Present(app.BuildDrawList());
  };
  const auto middle = [&]() -> Uint32& {
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow);
    return static_cast<Uint32*>(surface->pixels)[surface->h / 2 * surface->pitch / 4 + surface->w / 2];
  };
  frame();
  const Uint32 white = middle();
  middle() = 0;
  frame();
  EXPECT_EQ(middle(), 0u) << "an unchanged list draws nothing";

  square.SetAlpha(0.99f);
  frame();
  EXPECT_NE(middle(), 0u) << "a changed one draws where it changed";
  square.SetAlpha(1);
  frame();
  EXPECT_EQ(middle(), white);

  middle() = 0;
  SDL_Event exposed{
      .window = {.type = SDL_WINDOWEVENT, .windowID = SDL_GetWindowID(sdlWindow), .event = SDL_WINDOWEVENT_EXPOSED}};
  SDL_PushEvent(&exposed);
  frame();
  EXPECT_EQ(middle(), white) << "an exposed window is drawn again";
}

// A press whose release never comes, because the other window or the browser took the mouse, is let go: the next
// click is a click of its own, on what it lands on.
TEST(WindowTest, APressWhoseReleaseGoesElsewhereLeavesTheNextClickWhole) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  App app;
  Window window("Test");
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  int closed = 0;
  int other = 0;
  InstantiateXml(R"(<Button color="white" left="0" top="0" size="100"/>)", &canvas).Get<Button>()->OnClick = [&] {
    ++closed;
  };
  Button& held = *InstantiateXml(R"(<Button color="white" left="400" top="400" size="100"/>)", &canvas).Get<Button>();
  held.OnClick = [&] { ++other; };
  const Uint32 windowId = SDL_GetWindowID(SDL_GetWindowFromID(1));
  const auto push = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    window.PumpEvents(app);
    app.Step();
  };
  const auto button = [&](Uint8 state, int x, int y) {
    return SDL_Event{.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                .windowID = windowId,
                                .button = SDL_BUTTON_LEFT,
                                .state = state,
                                .x = x,
                                .y = y}};
  };
  const auto windowEvent = [&](Uint8 what) {
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .windowID = windowId, .event = what}};
  };
  SDL_SetWindowSize(SDL_GetWindowFromID(1), 720, 1280);
  for (const auto& [name, lost] : {std::pair{"focus lost", SDL_WINDOWEVENT_FOCUS_LOST},
                                   std::pair{"left with the button up", SDL_WINDOWEVENT_LEAVE}}) {
    SCOPED_TRACE(name);
    push(button(SDL_PRESSED, 450, 450));
    ASSERT_TRUE(held.IsPressed());
    push(windowEvent(lost));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(held.IsPressed()) << "let go at once";
    push(button(SDL_PRESSED, 50, 50));
    push(button(SDL_RELEASED, 50, 50));
    push(SDL_Event{.type = SDL_USEREVENT});
    EXPECT_EQ(std::exchange(closed, 0), 1);
    EXPECT_EQ(other, 0);
  }
}

// Where the decorations rest, any key or button wakes them, even one that does nothing in the game.
TEST(WindowTest, EveryKindOfInputWakesTheDecorations) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  App app;
  Window window("Test");
  AmbientMotion& ambient = AmbientMotion::Current();
  ambient.SetRestsWhenIdle(true);
  const Uint32 windowId = SDL_GetWindowID(SDL_GetWindowFromID(1));
  const auto step = [&] {
    window.PumpEvents(app);
    app.Step();
  };
  const auto keyDown = [&](SDL_Keycode key, Uint16 modifiers) {
    return SDL_Event{.key = {.type = SDL_KEYDOWN,
                             .windowID = windowId,
                             .state = SDL_PRESSED,
                             .keysym = {.scancode = SDL_GetScancodeFromKey(key), .sym = key, .mod = modifiers}}};
  };
  SDL_Event text{.text = {.type = SDL_TEXTINPUT, .windowID = windowId}};
  std::strcpy(text.text.text, "q");
  const std::pair<const char*, SDL_Event> inputs[] = {
      {"an unused key", keyDown(SDLK_F5, KMOD_NONE)},
      {"shift alone", keyDown(SDLK_LSHIFT, KMOD_LSHIFT)},
      {"the right button", SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN,
                                                .windowID = windowId,
                                                .button = SDL_BUTTON_RIGHT,
                                                .state = SDL_PRESSED,
                                                .x = 10,
                                                .y = 10}}},
      {"the mouse moved", SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .windowID = windowId, .x = 11, .y = 10}}},
      {"the wheel", SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .windowID = windowId, .y = 1, .preciseY = 1}}},
      {"text typed", text},
  };
  for (const auto& [name, input] : inputs) {
    const int restFrames = static_cast<int>((AmbientMotion::kRestAfter + AmbientMotion::kSettling) * 60) + 2;
    for (int frame = 0; frame < restFrames; ++frame) step();
    ASSERT_EQ(ambient.Rest(), 1) << name;
    SDL_Event event = input;
    SDL_PushEvent(&event);
    step();
    step();
    EXPECT_LT(ambient.Rest(), 1) << name << " wakes the decorations";
  }
}

}  // namespace
}  // namespace zandrel
