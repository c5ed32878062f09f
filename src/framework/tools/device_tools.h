// Tools that reach the device: low memory, the store page and screenshots.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/sprites/sprite.h"

namespace zandrel {

struct MemoryTool {
  static void SetUp();  // Once, at launch.
  static bool IsLowMemory();
  // Once the device has warned, every call drops the cached pictures; those on screen are drawn again.
  static void ReleaseUnusedMemoryIfNecessary();
};

struct OpenAppStoreTool {
  static void OpenStore();
};

struct ScreenshotResult {
  zandrel::Sprite Sprite;
  std::string Bytes;  // A PNG file.
};

// Photos of the middle of the screen: 9:16, or 3:4 on a wider screen.
struct ScreenshotTool {
  static void RegisterOnScreenshotEnd(Callback<const ScreenshotResult&> callback);  // For the next photo only.
  static void Shot();  // Of this frame, once it is complete.
  static void Save(std::string_view fileName,
                   std::string_view bytes);  // As Screenshots/<fileName>.png in the data folder.

  static Rect GetTextureRect(Vec2 screenSize);
};

// For developers: in a scene that has one, the space key saves the screen under ShotPicture/ in the content folder.
class ScreenShotTool : public Component {
 public:
  ScreenShotTool() { SetUpdating_(true); }

 private:
  void OnUpdate_(float deltaTime) override;

  std::string prevTime_;
  int samePrevTimeTimes_ = 0;
};

}  // namespace zandrel
