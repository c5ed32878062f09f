/*
 * Keeps the low-memory flag and the photo callback as services of the current world, and reaches
 * the screen, the store and the warning through the app and the device. For a photo, Shot posts
 * TakePhoto, which captures the screen, cuts out the middle, encodes it as PNG and hands picture
 * and bytes to the registered callback. Saving them is a separate call.
 */
#include "framework/tools/device_tools.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/assets/templates.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/files/files.h"
#include "framework/text/format.h"
#include "framework/time/date_time.h"

namespace zandrel {
namespace {

constexpr const char* kStorePage = "market://details?id=com.Morvent.Zandrel";
// Width divided by height.
constexpr float kNarrowPhoto = 9.f / 16;
constexpr float kWidePhoto = 3.f / 4;

struct MemoryWatcher {
  bool IsLowMemory = false;
};

struct PendingPhoto {
  Callback<const ScreenshotResult&> OnEnd;
};

MemoryWatcher& Watcher() { return World::Current().Service<MemoryWatcher>(); }
PendingPhoto& Photo() { return World::Current().Service<PendingPhoto>(); }

// Takes just the area's size and centres it in the bitmap: a screen of 1080 by 2400 gives a photo
// of 1080 by 1920 that starts at row 240.
Bitmap CutOut(const Bitmap& screen, Rect area) {
  // Rounding up could pass the bitmap's edge, hence the limit.
  Bitmap photo(std::min(CeilToInt(area.Width()), screen.Width), std::min(CeilToInt(area.Height()), screen.Height));
  const int left = (screen.Width - photo.Width) / 2;
  const int top = (screen.Height - photo.Height) / 2;
  for (int y = 0; y < photo.Height; ++y) std::copy_n(&screen.At(left, top + y), photo.Width, &photo.At(0, y));
  return photo;
}

void TakePhoto() {
  const Bitmap screen = App::Current().Capture();
  const Rect area = ScreenshotTool::GetTextureRect(World::Current().GetStage().ScreenSize());
  const std::string bytes = EncodePng(CutOut(screen, area));
  Photo().OnEnd.RunOnce({Sprite::FromBytes(bytes), bytes});
}

// The variable exists for its initializer, which registers the component by name during static
// initialization.
[[maybe_unused]] const bool kIsRegistered =
    RegisterComponent("ScreenShotTool", [](Object& object) { object.Add<ScreenShotTool>(); });

}  // namespace

void MemoryTool::SetUp() {
  // The listener merely notes the warning; the cache is cleared when
  // ReleaseUnusedMemoryIfNecessary is next called.
  App::Current().SetLowMemoryListener([] {
    Watcher().IsLowMemory = true;
    LogWarn("OnLowMemory");
  });
}

bool MemoryTool::IsLowMemory() { return Watcher().IsLowMemory; }

void MemoryTool::ReleaseUnusedMemoryIfNecessary() {
  if (IsLowMemory()) Atlas::Shared().Clear();
}

void OpenAppStoreTool::OpenStore() { IDevice::Current().OpenUrl(kStorePage); }

// There is one slot, so a second callback registered before the photo replaces the first.
void ScreenshotTool::RegisterOnScreenshotEnd(Callback<const ScreenshotResult&> callback) {
  Photo().OnEnd = std::move(callback);
}

void ScreenshotTool::Shot() { World::Current().Post(TakePhoto); }

void ScreenshotTool::Save(std::string_view fileName, std::string_view bytes) {
  std::string name(fileName);
  std::ranges::replace(name, '/', '_');  // Names are made of texts from the servers.
  WriteWholeFile(Format("{0}/Screenshots/{1}.png", DataFolder(), name), bytes);
}

Rect ScreenshotTool::GetTextureRect(Vec2 screenSize) {
  const float ratio = screenSize.x / screenSize.y <= kNarrowPhoto ? kNarrowPhoto : kWidePhoto;
  // Full width if the height then fits, else full height: 1600 by 1200 takes 3:4, would need a
  // height of 2133, and so becomes 900 by 1200 with x from 350 to 1250.
  const Vec2 size = screenSize.x / ratio <= screenSize.y ? Vec2{screenSize.x, screenSize.x / ratio}
                                                         : Vec2{screenSize.y * ratio, screenSize.y};
  return {(screenSize - size) / 2, (screenSize + size) / 2};
}

void ScreenShotTool::OnUpdate_(float) {
  if (!Input::Current().WasKeyPressed(Key::Space)) return;
  const std::string time = DateTime::Now().ToString("hh_mm_ss");
  // Keeps successive shots within one second apart: for second 51 the names end in 510, then 511.
  samePrevTimeTimes_ = time == prevTime_ ? samePrevTimeTimes_ + 1 : 0;
  prevTime_ = time;
  const std::string path = ShippedDataPath(Format("ShotPicture/{0}{1}.png", time, samePrevTimeTimes_));
  WriteWholeFile(path, EncodePng(App::Current().Capture()));
  LogWarn(Format("TakeScreenShot Success {0} fileName : {1}", time, path));
}

}  // namespace zandrel
