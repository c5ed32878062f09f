// The desktop's window: its events, its renderer and its device services.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace zandrel {

class App;
class DrawList;
class IDevice;
class IWindowRenderer;

class Window {
 public:
  // Throws if there is no display.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  std::unique_ptr<IDevice> MakeDevice() const;
  Vec2 PixelSize() const;
  // Seconds between two pictures of the display.
  float RefreshInterval() const;

  // Whether its pictures are drawn by the processor, not by a graphics card.
  bool DrawsOnProcessor() const;

  // Hands what has happened to the app and its input.
  void PumpEvents(App& app);
  // Draws what changed since the last list, if anything. Answers whether it waited for the display's next picture.
  bool Present(const DrawList& list);

 private:
  void Handle_(const SDL_Event& event, App& app);
  void HandleFinger_(const SDL_Event& event);
  // Ends, without a click, every press that the window holds.
  void LetGo_();
  // Takes the press of a button that the system wrongly thinks still held from a press that the window let go of.
  void FollowUntoldPress_();
  // Input methods are on, and placed, only while something has the focus.
  void FollowFocus_();
  Vec2 ToScreen_(int x, int y) const;
  Vec2 PointSize_() const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<IWindowRenderer> renderer_;
  Vec2 mouse_;
  // The left button's press, as the game holds it and as the system last told it.
  bool mouseHeld_ = false;
  bool systemHeld_ = false;
  // The system missed the release of the press that it holds, so it tells no press until it hears a release.
  bool releaseUntold_ = false;
  std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace zandrel
