// The window's side of input and drawing, on a video driver that needs no display.
#include "engine/app/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/ambient_motion.h"
#include "engine/app/app.h"
#include "engine/assets/templates.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"

namespace zandrel {
namespace {

// A window on the video driver that needs no display, with a canvas for what a test puts in it.
class WindowTest : public testing::Test {
 protected:
  // A press or a release of a mouse button at a window's pixel.
  SDL_Event MouseButton(Uint8 state, int x, int y, Uint8 button = SDL_BUTTON_LEFT) const {
    return SDL_Event{.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                .windowID = windowId_,
                                .button = button,
                                .state = state,
                                .x = x,
                                .y = y}};
  }
  // A white button of 100 a side at the stage's top left plus (left, top), which counts its clicks.
  Button& AddButton(int left, int top, int& clicks) {
    const std::string xml = "<Button color=\"white\" left=\"" + std::to_string(left) + "\" top=\"" +
                            std::to_string(top) + "\" size=\"100\"/>";
    Button& button = *InstantiateXml(xml, &canvas_).Get<Button>();
    button.OnClick = [&clicks] { ++clicks; };
    return button;
  }
  void Step() {
    window_.PumpEvents(app_);
    app_.Step();
  }
  void Frame() {
    Step();
    window_.Present(app_.BuildDrawList());
  }
  void Push(SDL_Event event) {
    SDL_PushEvent(&event);
    Step();
  }

  bool dummyVideo_ = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  App app_;
  Window window_{"Test"};
  SDL_Window* sdlWindow_ = SDL_GetWindowFromID(1);
  Uint32 windowId_ = SDL_GetWindowID(sdlWindow_);
  Object& canvas_ = MakeCanvas_();

 private:
  static Object& MakeCanvas_() {
    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    return canvas;
  }
};

TEST_F(WindowTest, AClickFindsItsButtonAfterAResize) {
  int clicks = 0;
  AddButton(0, 0, clicks);
  const auto click = [&](int x, int y) {
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      SDL_Event event = MouseButton(state, x, y);
      SDL_PushEvent(&event);
      Frame();
    }
  };

  // The stage is now half its size, and starts 320 pixels from the left.
  SDL_SetWindowSize(sdlWindow_, 1000, 640);
  click(25, 25);
  click(345, 615);
  EXPECT_EQ(clicks, 0);
  click(345, 25);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(app_.GetWorld().GetStage().PixelScale(), 0.5f);
}

// What the window shows stays until the draw list changes or the window loses its pixels.
TEST_F(WindowTest, AnUnchangedFrameLeavesTheWindowAsItIsUntilItIsExposed) {
  Object& square = InstantiateXml(R"(<Box color="white" size="200"/>)", &canvas_);
  const auto middle = [&]() -> Uint32& {
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow_);
    return static_cast<Uint32*>(surface->pixels)[surface->h / 2 * surface->pitch / 4 + surface->w / 2];
  };
  Frame();
  const Uint32 white = middle();
  middle() = 0;
  Frame();
  EXPECT_EQ(middle(), 0u) << "an unchanged list draws nothing";

  square.SetAlpha(0.99f);
  Frame();
  EXPECT_NE(middle(), 0u) << "a changed one draws where it changed";
  square.SetAlpha(1);
  Frame();
  EXPECT_EQ(middle(), white);

  middle() = 0;
  SDL_Event exposed{.window = {.type = SDL_WINDOWEVENT, .windowID = windowId_, .event = SDL_WINDOWEVENT_EXPOSED}};
  SDL_PushEvent(&exposed);
  Frame();
  EXPECT_EQ(middle(), white) << "an exposed window is drawn again";
}

// A press whose release never comes, because the other window or the browser took the mouse, is let go: the next
// click is a click of its own, on what it lands on.
TEST_F(WindowTest, APressWhoseReleaseGoesElsewhereLeavesTheNextClickWhole) {
  int closed = 0;
  int other = 0;
  AddButton(0, 0, closed);
  const Button& held = AddButton(400, 400, other);
  const auto windowEvent = [&](Uint8 what) {
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .windowID = windowId_, .event = what}};
  };
  SDL_SetWindowSize(sdlWindow_, 720, 1280);
  for (const auto& [name, lost] : {std::pair{"focus lost", SDL_WINDOWEVENT_FOCUS_LOST},
                                   std::pair{"left with the button up", SDL_WINDOWEVENT_LEAVE}}) {
    SCOPED_TRACE(name);
    Push(MouseButton(SDL_PRESSED, 450, 450));
    ASSERT_TRUE(held.IsPressed());
    Push(windowEvent(lost));
    Push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(held.IsPressed()) << "let go at once";
    Push(MouseButton(SDL_PRESSED, 50, 50));
    Push(MouseButton(SDL_RELEASED, 50, 50));
    Push(SDL_Event{.type = SDL_USEREVENT});
    EXPECT_EQ(std::exchange(closed, 0), 1);
    EXPECT_EQ(other, 0);
  }
}

// A window that loses the focus in the middle of a press gives up its hold on the mouse, so the release goes to the
// window under it: the system still thinks the button down, and of the next click it tells only the release. That
// release is a whole click; a release that does come back, the held press's own, clicks nothing.
TEST_F(WindowTest, AClickThatTheSystemToldOnlyByItsReleaseStillClicks) {
  int closed = 0;
  int other = 0;
  AddButton(0, 0, closed);
  AddButton(400, 400, other);
  SDL_SetWindowSize(sdlWindow_, 720, 1280);
  const auto windowEvent = [&](Uint8 what) {
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .windowID = windowId_, .event = what}};
  };
  // Each a frame's events. On this driver the button itself always reads up, so a release that does come back comes
  // in the frame that the focus is lost.
  using Frames = std::vector<std::vector<SDL_Event>>;
  const auto play = [&](const Frames& frames) {
    for (const std::vector<SDL_Event>& events : frames) {
      for (SDL_Event event : events) SDL_PushEvent(&event);
      Step();
    }
    Step();
  };
  const std::pair<const char*, Frames> cases[] = {
      {"released elsewhere, the focus given back",
       {{MouseButton(SDL_PRESSED, 450, 450)},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {windowEvent(SDL_WINDOWEVENT_LEAVE)},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {windowEvent(SDL_WINDOWEVENT_ENTER)},
        {MouseButton(SDL_RELEASED, 50, 50)}}},
      {"released elsewhere, the focus still there",
       {{MouseButton(SDL_PRESSED, 450, 450)},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {windowEvent(SDL_WINDOWEVENT_LEAVE)},
        {windowEvent(SDL_WINDOWEVENT_ENTER), MouseButton(SDL_RELEASED, 50, 50)}}},
      {"released over the window",
       {{MouseButton(SDL_PRESSED, 450, 450)},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), MouseButton(SDL_RELEASED, 450, 450)},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {MouseButton(SDL_PRESSED, 50, 50)},
        {MouseButton(SDL_RELEASED, 50, 50)}}},
  };
  for (const auto& [name, frames] : cases) {
    SCOPED_TRACE(name);
    play(frames);
    EXPECT_EQ(std::exchange(closed, 0), 1) << "the first click after coming back";
    play({{MouseButton(SDL_PRESSED, 50, 50)}, {MouseButton(SDL_RELEASED, 50, 50)}});
    EXPECT_EQ(std::exchange(closed, 0), 1) << "the next";
    EXPECT_EQ(other, 0);
  }
}

// Where the decorations rest, any key or button wakes them, even one that does nothing in the game.
TEST_F(WindowTest, EveryKindOfInputWakesTheDecorations) {
  AmbientMotion& ambient = AmbientMotion::Current();
  ambient.SetRestsWhenIdle(true);
  const auto keyDown = [&](SDL_Keycode key, Uint16 modifiers) {
    return SDL_Event{.key = {.type = SDL_KEYDOWN,
                             .windowID = windowId_,
                             .state = SDL_PRESSED,
                             .keysym = {.scancode = SDL_GetScancodeFromKey(key), .sym = key, .mod = modifiers}}};
  };
  SDL_Event text{.text = {.type = SDL_TEXTINPUT, .windowID = windowId_}};
  std::strcpy(text.text.text, "q");
  const std::pair<const char*, SDL_Event> inputs[] = {
      {"an unused key", keyDown(SDLK_F5, KMOD_NONE)},
      {"shift alone", keyDown(SDLK_LSHIFT, KMOD_LSHIFT)},
      {"the right button", MouseButton(SDL_PRESSED, 10, 10, SDL_BUTTON_RIGHT)},
      {"the mouse moved", SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .windowID = windowId_, .x = 11, .y = 10}}},
      {"the wheel", SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .windowID = windowId_, .y = 1, .preciseY = 1}}},
      {"text typed", text},
  };
  for (const auto& [name, input] : inputs) {
    const int restFrames = static_cast<int>((AmbientMotion::kRestAfter + AmbientMotion::kSettling) * 60) + 2;
    for (int frame = 0; frame < restFrames; ++frame) Step();
    ASSERT_EQ(ambient.Rest(), 1) << name;
    SDL_Event event = input;
    SDL_PushEvent(&event);
    Step();
    Step();
    EXPECT_LT(ambient.Rest(), 1) << name << " wakes the decorations";
  }
}

}  // namespace
}  // namespace zandrel
