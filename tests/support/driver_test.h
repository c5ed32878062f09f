// The fixture of tests that play: the real game under the driver, which starts it with the first step.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "driver/driver.h"
#include "driver/screen.h"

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

  Driver driver_;
};

}  // namespace zandrel
