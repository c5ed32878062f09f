// Which build this is, and what it tells the servers about the machine.
#pragma once

#include <string>

namespace zandrel {

struct GameVersionGetter {
  // The build number; 0 if it can't be read.
  static int GetSVNNumber();
  // The release as the player sees it.
  static std::string GetReleaseNumber();
  // Both, such as "1.0.0-100".
  static std::string GetGameVersionNumber();
};

struct SystemInfoGenerator {
  // The model, the graphics device and the operating system.
  static std::string GetSystemInfo();
};

}  // namespace zandrel
