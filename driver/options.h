// The settings of one run of the driver.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/stage.h"

namespace zandrel {

namespace devserver {
class Routes;
}

struct DriverOptions {
  // Empty: a temporary folder, removed at the end. Driver::Options() answers the folder in use.
  std::string DataDir;
  // Empty: `shots` beside the folder that holds the program.
  std::string ShotsDir;
  // Where the local server writes its calls.
  std::string LogFile;
  // A running server to use, in real time, in place of the driver's own.
  std::string Host;
  std::string CaFile;
  // The device's language, as a locale name: "en", "ja", "zh_TW"; "ms", Malay, is the player's earlier choice.
  std::string Language = "en";
  unsigned Seed = 1;
  // The phone's zone, in hours from UTC, as the game starts: the server keeps its own.
  double ZoneHours = 0;
  // The shots of this script played with the phone at UTC: each shot's texts read as that run's shot of its name, but
  // for what a `phone utc` read marks as the phone's zone's.
  std::string ShotsAtUtcDir;
  // In pixels: a wide or a tall window shows the stage as the game's window would.
  Vec2 ScreenSize = kStageSize;
  // As ./play starts the game: sign-in, purchases and ads go through the sandbox sheet.
  bool Sandbox = true;
  // As a window does, builds the draw list after every frame, so that pictures are painted when they first show.
  bool DrawsEachFrame = false;
  // Prints every line that the game logs.
  bool IsVerbose = false;
  // Against a running server, where the time between frames went is written here at the end: see RealTimePace.
  std::string TimesFile;
  // Where each shot adds the labels that the code filled with a text of a key, with their boxes and type, a line each.
  std::string FilledLabelsFile;
  // Calls and downloads of a test's own, added to the driver's own server.
  std::function<void(devserver::Routes&)> ExtraRoutes;
};

}  // namespace zandrel
