// The fixture of tests that play: the real game under the driver, which starts it with the first step.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/base/math.h"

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

  // Presses as soon as `control` shows, at `height` of the place where it comes to rest (`rest`, in world space), and
  // holds as long as a mouse holds a click: a player's tap on what a panel that has just opened shows there.
  void PressAsSoonAsShown(std::string_view control, const Rect& rest, float height) {
    driver_.WaitFor(control);
    driver_.PressAt({rest.Center().x, rest.min.y + rest.Height() * height}, 0.1);
  }

  Driver driver_;
};

}  // namespace zandrel
