// The running program: a world, a device and, unless it is headless, a window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/scene/stage.h"

namespace zandrel {

class DrawList;
class FolderLock;
class IDevice;
class Window;
class World;

struct AppOptions {
  // Without a window nothing is drawn until Capture asks, and no display is needed.
  bool Headless = true;
  std::string Title = "Zandrel";
  // Headless only, in pixels; a window sizes itself to the display.
  Vec2 ScreenSize = kStageSize;
  // Becomes DataFolder(). If empty that stays as it is, unless the App is headless: it then works in a temporary
  // folder that goes with it.
  std::string DataFolder;
};

// One at a time, any number one after another. `App app;` is all that a test needs.
class App {
 public:
  static constexpr float kFrameTime = 1.0f / 60;

  // Throws if a window is wanted and can't be opened.
  explicit App(const AppOptions& options = {});
  ~App();

  // Throws if there is none.
  static App& Current();
  static bool Exists();

  World& GetWorld();
  IDevice& GetDevice() { return *device_; }

  // The data folder is this game's alone while the App holds it, by the system's lock on the folder (FolderLock),
  // taken as the App is made and let go with it or with its process. Tries again unless it is held, and answers false
  // only where another game holds it, whose folder this one must then leave untouched. A folder that can't be opened
  // is not held, and the game goes on to tell that it can't read or write there.
  bool HoldDataFolder();
  // As the last try found.
  bool IsDataFolderInUse() const;
  bool IsHeadless() const { return !window_; }

  // One frame, without drawing: cross-thread completions, scene load, input, updates, destruction, layout.
  void Step(float deltaTime = kFrameTime);
  // Steps and draws in real time until Quit, the window's closing, SIGINT or SIGTERM. Answers the signal that ended
  // it, or 0.
  int Run();
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  // The quads of the world as it stands; this is what builds the meshes.
  const DrawList& BuildDrawList();
  // A picture of the world as it stands, at the screen's size. See SavePng.
  Bitmap Capture();

  // Paused means minimised, which is also the only way to lose the focus. Frames stop; completions still arrive.
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused);
  // Calls `listener` with each change for as long as `owner` lives.
  void AddPauseListener(Trackable& owner, Callback<bool> listener);

  // The system's warning that memory is running out.
  void NotifyLowMemory() { onLowMemory_(); }
  void SetLowMemoryListener(Callback<> listener) { onLowMemory_ = std::move(listener); }

 private:
  struct PauseListener {
    Handle<Trackable> Owner;
    Callback<bool> Notify;
  };

  std::string previousDataFolder_;
  std::string temporaryFolder_;
  // Let go last, once nothing of the game is left to write in the folder.
  std::unique_ptr<FolderLock> dataFolderLock_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<IDevice> device_;
  std::unique_ptr<DrawList> drawList_;
  std::vector<PauseListener> pauseListeners_;
  Callback<> onLowMemory_;
  std::unique_ptr<World> world_;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace zandrel
