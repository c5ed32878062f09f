// A fixture for the app's services as they run in the real main scene.
#pragma once

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "framework/inject/kernel.h"
#include "tests/support/driver_test.h"

namespace zandrel {

class MainSceneTest : public DriverTest {
 protected:
  using DriverTest::DriverTest;

  void OpenSignInPanel() { Play("tap select_language/confirm\ntap agree\ntap touch_to_start"); }

  void LogIn() {
    OpenSignInPanel();
    Play("tap guest\ntap yes\nwait no login_page\nwait no loading_page");
  }

  template <class T>
  static T& Get() {
    return Kernel::Current().Get<T>();
  }

  static HeadlessDevice& Device() { return dynamic_cast<HeadlessDevice&>(IDevice::Current()); }
};

}  // namespace zandrel
