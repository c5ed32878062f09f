// The switches given on the command line that features look at.
#pragma once

namespace zandrel {

struct LaunchOptions {
  // Sign-in, purchases and ads go through a sheet of our own; without it they are unavailable.
  bool Sandbox = false;
  // Turns on the developer's keys and harnesses.
  bool Developer = false;

  static LaunchOptions& Current() {
    static LaunchOptions options;
    return options;
  }
};

}  // namespace zandrel
