#include "engine/app/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/animation/ambient_motion.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/base/checked.h"
#include "engine/input/input.h"
#include "engine/render/window_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

// How much of the display's height a new window takes.
constexpr float kDisplayShare = 0.9f;
constexpr Vec2 kSmallestWindow = kStageSize / 4;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},
                                                 {SDLK_a, Key::A},
                                                 {SDLK_c, Key::C},
                                                 {SDLK_v, Key::V},
                                                 {SDLK_b, Key::B},
                                                 {SDLK_h, Key::H},
                                                 {SDLK_i, Key::I},
                                                 {SDLK_l, Key::L},
                                                 {SDLK_r, Key::R},
                                                 {SDLK_w, Key::W},
                                                 {SDLK_x, Key::X}};

// After these, what the window showed may be gone.
constexpr SDL_WindowEventID kRedrawnWhole[] = {
    SDL_WINDOWEVENT_SHOWN,     SDL_WINDOWEVENT_EXPOSED,  SDL_WINDOWEVENT_RESIZED,        SDL_WINDOWEVENT_SIZE_CHANGED,
    SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_DISPLAY_CHANGED};

// Where a mouse that has left the window is: far from anything that a pointer can be over.
constexpr Vec2 kOutsideTheWindow{-1e6f, -1e6f};

// What the player does with the mouse, the keys or a finger.
constexpr Uint32 kPlayersHand[] = {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                                   SDL_FINGERDOWN,  SDL_FINGERMOTION,    SDL_FINGERUP,      SDL_KEYDOWN,
                                   SDL_KEYUP,       SDL_TEXTINPUT,       SDL_TEXTEDITING};

template <typename T>
using SdlPointer = std::unique_ptr<T, decltype(&SDL_free)>;

class DesktopDevice final : public IDevice {
 public:
  std::string SystemLanguage() const override {
    const SdlPointer<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return "en-US";
    return locale->country ? std::string(locale->language) + "-" + locale->country : locale->language;
  }
  std::string ClipboardText() const override {
    const SdlPointer<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  void SetKeepAwake(bool keepAwake) override { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

 private:
  void Launch_(const std::string& url) override {
    // The address stays out of the log: it may hold the player's id.
    if (SDL_OpenURL(url.c_str()) != 0) LogWarn(std::string("Cannot open the browser: ") + SDL_GetError());
  }
};

Vec2 FirstWindowSize() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kStageSize / 2;
  return kStageSize * std::min(display.h * kDisplayShare / kStageSize.y, display.w / kStageSize.x);
}

void PushKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code != event.keysym.sym) continue;
    Input::Current().Push(KeyEvent{.Key = key,
                                   .Down = event.state == SDL_PRESSED,
                                   .Control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                                   .Shift = (event.keysym.mod & KMOD_SHIFT) != 0});
  }
}

}  // namespace

Window::Window(const std::string& title) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    const Vec2 size = FirstWindowSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                               RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, ToInt(kSmallestWindow.x), ToInt(kSmallestWindow.y));
  renderer_ = MakeWindowRenderer(*window_);
}

Window::~Window() {
  renderer_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<IDevice> Window::MakeDevice() const { return std::make_unique<DesktopDevice>(); }

Vec2 Window::PixelSize() const {
  SDL_Point size;
  SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

Vec2 Window::PointSize_() const {
  SDL_Point size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return {static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))};
}

float Window::RefreshInterval() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0;
  return known ? 1.0f / static_cast<float>(mode.refresh_rate) : App::kFrameTime;
}

Vec2 Window::ToScreen_(int x, int y) const {
  const Vec2 points = PointSize_();
  return Vec2{x / points.x, 1 - y / points.y} * PixelSize();
}

void Window::PumpEvents(App& app) {
  FollowFocus_();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle_(event, app);
  FollowUntoldPress_();
  app.GetWorld().SetScreenSize(PixelSize());
}

// A press that the window let go of while the system still held it (its focus went to another window) may have been
// released where the system never heard it: the system then thinks the button still down, and tells nothing of the
// next press, only its release. The button itself is asked instead, until the system hears a release again.
void Window::FollowUntoldPress_() {
  if (!systemHeld_ || mouseHeld_) return;
  const bool down = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  if (!releaseUntold_) {
    if (down) return;
    // A release on its way is the held press's own.
    SDL_PumpEvents();
    releaseUntold_ = SDL_HasEvent(SDL_MOUSEBUTTONUP) == SDL_FALSE;
  } else if (down && SDL_GetMouseFocus() == window_ && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0) {
    // Pressed over the window, and the system, still thinking it held, will not say so.
    mouseHeld_ = true;
    Input::Current().Push(TouchEvent{TouchPhase::Began, mouse_});
  }
}

void Window::Handle_(const SDL_Event& event, App& app) {
  Input& input = Input::Current();
  // Any key or button is the player's hand, even one that the game gives no meaning.
  if (std::ranges::find(kPlayersHand, event.type) != std::end(kPlayersHand)) AmbientMotion::Current().Wake();
  switch (event.type) {
    case SDL_QUIT:
      return app.Quit();
    case SDL_APP_LOWMEMORY:
      return app.NotifyLowMemory();
    case SDL_WINDOWEVENT:
      if (std::ranges::find(kRedrawnWhole, event.window.event) != std::end(kRedrawnWhole)) renderer_->Expose();
      // A mouse that leaves the window, with no button held, is over nothing of the game any more; a press that it
      // still held lost its release on the way.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0) {
        if (std::exchange(mouseHeld_, false)) input.Push(TouchEvent{TouchPhase::Cancelled, kOutsideTheWindow});
        input.Push(TouchEvent{TouchPhase::Moved, kOutsideTheWindow});
      }
      // What is held when another window (the other game, the browser) takes the focus ends there, out of sight.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGo_();
      return app.SetPaused((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0);
    case SDL_MOUSEMOTION:
      // A finger that the system also tells as the mouse is heard once, as the finger.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      mouse_ = ToScreen_(event.motion.x, event.motion.y);
      return input.Push(TouchEvent{TouchPhase::Moved, mouse_});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      mouse_ = ToScreen_(event.button.x, event.button.y);
      systemHeld_ = event.button.state == SDL_PRESSED;
      // The release of a press that the system never told: it came and went between two looks at the button.
      if (std::exchange(releaseUntold_, false) && !systemHeld_ && !mouseHeld_) {
        input.Push(TouchEvent{TouchPhase::Began, mouse_});
      }
      mouseHeld_ = systemHeld_;
      return input.Push(TouchEvent{systemHeld_ ? TouchPhase::Began : TouchPhase::Ended, mouse_});
    case SDL_MOUSEWHEEL:
      return input.Push(WheelEvent{mouse_, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger_(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PushKey(event.key);
    case SDL_TEXTINPUT:
      return input.Push(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return input.Push(CompositionEvent{event.edit.text, event.edit.start});
  }
}

// A finger takes the lowest free number, so a lone one is always finger 0.
void Window::HandleFinger_(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  auto slot = std::find(fingers_.begin(), fingers_.end(), finger.fingerId);
  if (slot == fingers_.end()) slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = finger.fingerId;

  TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Moved;
  if (event.type == SDL_FINGERUP) {
    phase = TouchPhase::Ended;
    slot->reset();
  }
  const Vec2 position = Vec2{finger.x, 1 - finger.y} * PixelSize();
  Input::Current().Push(TouchEvent{phase, position, static_cast<int>(slot - fingers_.begin())});
}

void Window::LetGo_() {
  mouseHeld_ = false;
  for (std::optional<std::int64_t>& finger : fingers_) finger.reset();
  Input::Current().CancelTouches();
}

void Window::FollowFocus_() {
  const InputHandler* focus = Input::Current().Focus();
  if ((focus != nullptr) == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!focus) return SDL_StopTextInput();

  const Stage points(PointSize_());
  const Rect box = focus->GetObject().Rect().WorldRect();
  const Vec2 topLeft = points.ToScreen({box.min.x, -box.max.y});
  const Vec2 size = box.Size() * points.PixelScale();
  SDL_Rect area{ToInt(topLeft.x), ToInt(topLeft.y), ToInt(size.x), ToInt(size.y)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

bool Window::DrawsOnProcessor() const { return renderer_->DrawsOnProcessor(); }

bool Window::Present(const DrawList& list) {
  const Vec2 size = PixelSize();
  return renderer_->Present(list, ToInt(size.x), ToInt(size.y));
}

}  // namespace zandrel
