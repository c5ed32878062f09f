// The fixture of tests that play: the real game under the driver, which starts it with the first step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "framework/text/format.h"

namespace zandrel {

class DriverTest : public ::testing::Test {
 protected:
  explicit DriverTest(DriverOptions options = {}) : driver_(std::move(options)) {}

  // A failing step ends the test, and shows what was on the screen.
  void Play(std::string_view script) {
    try {
      driver_.Run(script);
    } catch (const DriverError& error) {
      throw DriverError(error.what() + ("\n" + DescribeScreen()));
    }
  }

  // A player's tap on what a panel that has just opened shows. `open` shows `control`, which is tapped once at rest to
  // learn its place, then twice pressed there as soon as it shows, near its top and near its bottom, and held as long
  // as a mouse holds a click. Half a second after each tap, `taken` must hold.
  void ExpectATapAsSoonAsItShowsTakes(std::string_view control, const std::function<void()>& open,
                                      std::string_view taken) {
    const std::string check = "wait 0.5\n" + std::string(taken);
    open();
    Play("wait 1");
    const Rect rest = driver_.WaitFor(control).Rect().WorldRect();
    driver_.Tap(control);
    Play(check);
    for (const float height : {0.1f, 0.9f}) {
      SCOPED_TRACE(Format("{0} at {1} of its height", control, height));
      open();
      driver_.WaitFor(control);
      driver_.PressAt({rest.Center().x, rest.min.y + rest.Height() * height}, 0.1);
      Play(check);
    }
  }

  Driver driver_;
};

}  // namespace zandrel
