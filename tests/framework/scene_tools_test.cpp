/*
 * Checks the tools that a scene or the device offers: triggers that call methods by name,
 * singletons looked up in the scene, screenshots, the store page and the low memory flag. Each
 * test that needs frames makes its own App and moves it on with Step, then reads what was
 * recorded. Nothing waits on real time.
 */
#include "framework/tools/scene_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/base/paths.h"
#include "framework/files/files.h"
#include "framework/tools/device_tools.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

// The argument is recorded when it equals 3, so "Open" becomes "Open 3" and "Close", bound without
// an argument, stays bare.
class Door : public NamedCallReceiver {
 public:
  void Call(const std::string& funcName, const CallArgument& argument) override {
    Calls.push_back(funcName + (argument == CallArgument(3) ? " 3" : ""));
  }
  std::vector<std::string> Calls;
};

class Referee : public SceneSingletonBase<Referee> {};

TEST(SceneToolsTest, ATriggerCallsOnceForEachEntryAndExitOfATaggedCollider) {
  App app;
  Object& gate = Object::Create("gate");
  const Door& door = gate.Add<Door>();
  gate.Add<TriggerCaller>(
      std::vector<std::string>{"hero"},
      std::vector<FunctionCallData>{{gate, TriggleType::ON_ENTER, "Open", 3}, {gate, TriggleType::ON_EXIT, "Close"}});
  // The bird has a collider too, but its tag isn't in the caller's list, so it must add no call.
  Object::Create("bird").Add<TriggerCollider>("bird");
  Object& hero = Object::Create("hero");
  hero.Add<TriggerCollider>("hero");
  // The hero is near the gate for two frames and beyond it for two more. A call for each frame,
  // instead of each crossing, would repeat a name.
  for (const float x : {-300, -50, 50, 300, 400}) {
    hero.Rect().SetAnchoredPosition({x, 0});
    app.Step();
  }
  EXPECT_THAT(door.Calls, ElementsAre("Open 3", "Close"));
}

TEST(SceneToolsTest, ASceneSingletonIsLookedForAgainOnceItIsGone) {
  App app;
  const LogCapture log;
  Object& holder = Object::Create("holder");
  const Referee* referee = &holder.Add<Referee>();
  EXPECT_EQ(Referee::GetInstance(), referee);
  holder.Destroy();
  // The step completes the destruction, and the lookup after it must give null and log, not return
  // the pointer found earlier.
  app.Step();
  EXPECT_EQ(Referee::GetInstance(), nullptr);
  EXPECT_THAT(log.Lines(), ElementsAre(testing::EndsWith("is needed in the scene, but there is none.")));
}

TEST(DeviceToolsTest, APhotoIsTheMiddleOfTheScreenAndArrivesOnce) {
  // The full width stays and 210 goes at either end of the height: 2340 - 210 = 2130. On the 200
  // by 120 screen below, the full height stays and the width comes down to 90.
  EXPECT_EQ(ScreenshotTool::GetTextureRect({1080, 2340}), (Rect{{0, 210}, {1080, 2130}}));
  App app({.ScreenSize = {200, 120}});
  std::vector<Vec2> sizes;
  ScreenshotTool::RegisterOnScreenshotEnd([&](const ScreenshotResult& photo) {
    sizes.push_back(photo.Sprite.Size());
    // The slash in the name becomes an underscore, which keeps the file inside the Screenshots
    // folder.
    ScreenshotTool::Save("../hero", photo.Bytes);
  });
  // Two shots asked for within one frame give one photo.
  ScreenshotTool::Shot();
  ScreenshotTool::Shot();
  app.Step();
  EXPECT_THAT(sizes, ElementsAre(Vec2{90, 120}));
  EXPECT_THAT(ReadWholeFile(DataFolder() + "/Screenshots/.._hero.png"), testing::StartsWith("\x89PNG"));
}

TEST(DeviceToolsTest, TheStorePageOpensAndAMemoryWarningIsRemembered) {
  App app;
  OpenAppStoreTool::OpenStore();
  // The cast relies on an App made without settings having a headless device, which lists the
  // addresses it was asked to open.
  EXPECT_THAT(static_cast<HeadlessDevice&>(app.GetDevice()).OpenedUrls, ElementsAre(testing::StartsWith("market://")));
  MemoryTool::SetUp();
  EXPECT_FALSE(MemoryTool::IsLowMemory());
  app.NotifyLowMemory();
  EXPECT_TRUE(MemoryTool::IsLowMemory());
}

}  // namespace
}  // namespace zandrel
