// zandrel-drive: plays a script against the game and says where it failed.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>

#include "driver/driver.h"
#include "driver/journeys.h"
#include "driver/screen.h"
#include "engine/app/app.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// Only a DriverError is caught here, while the driver still lives, as the picture is its to take.
// Anything else leaves the driver behind and reaches main, which prints its message alone.
int Play(const DriverOptions& options, const std::string& script) {
  Driver driver(options);
  try {
    if (script == "-") {
      // Beside no file: it includes from the journeys' folder, as a journey does.
      const std::string besideJourneys = fs::path(JourneyPath("(standard input)")).lexically_normal().string();
      // Standard input is read to its end before the first step runs, so steps can't be typed one
      // by one and watched.
      driver.Run(std::string(std::istreambuf_iterator<char>(std::cin), {}), besideJourneys);
    } else {
      driver.RunFile(script);
    }
    return EXIT_SUCCESS;
  } catch (const DriverError& error) {
    // The reason comes last, where it is read first.
    fmt::print("{}", DescribeScreen());
    // stdout is buffered and stderr commonly isn't: without the flush the screen's description
    // could come out after the reason.
    std::fflush(stdout);
    fmt::print(stderr, "FAILED {}\n", error.what());
    fmt::print(stderr, "  picture: {}\n", driver.SavePicture("failure"));
    return EXIT_FAILURE;
  }
}

// The listener is a local that lives until Run returns, so the lines logged in the meantime go to
// stderr, with or without --verbose.
int ShowInWindow(const DriverOptions& options, const std::string& sceneName) {
  const LogListener console([](LogLevelEnum, std::string_view line) { fmt::print(stderr, "{}\n", line); });
  OpenTestScene(sceneName, options, /*isHeadless=*/false)->Run();
  return EXIT_SUCCESS;
}

// "1600x900", or nothing.
std::optional<Vec2> ReadSize(const std::string& text) {
  int width = 0;
  int height = 0;
  int length = 0;
  // %n stores how many characters were read and isn't counted in the result, which stays 2.
  // "1600x900" gives 8, its whole length; "1600x900px" gives 8 of 10 and is refused, as is a side
  // below 1.
  const bool isRead = std::sscanf(text.c_str(), "%dx%d%n", &width, &height, &length) == 2;
  if (!isRead || length != static_cast<int>(text.size()) || width < 1 || height < 1) return std::nullopt;
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace
}  // namespace zandrel

int main(int argc, char** argv) {
  zandrel::DriverOptions options;
  std::string script;
  std::string screen;
  bool inWindow = false;
  CLI::App cli("Plays Zandrel without a window, from a script. See docs/testing.md.");
  // Required with --window too, where it names the scene to open.
  cli.add_option("script", script, "One step a line; - for standard input")->required();
  // The options write straight into the struct, so one that isn't given keeps the default that
  // DriverOptions declares.
  cli.add_option("--data-dir", options.DataDir,
                 "The player's and the local server's files (default: a temporary folder)");
  cli.add_option("--shots", options.ShotsDir, "Where pictures go");
  cli.add_option("--log", options.LogFile, "Where the local server writes its calls");
  cli.add_option("--seed", options.Seed, "Seeds all randomness");
  cli.add_option("--language", options.Language,
                 "The device's language: en, zh-TW, zh-CN, vi, id, ja or th, or ms for Malay, which no device gives, "
                 "as picked on the language panel before the run; any other, as none, gives English");
  // A zone outside this range is refused while parsing, before a driver exists.
  cli.add_option("--zone", options.ZoneHours, "The phone's zone in hours from UTC, as -9.5 (default: 0)")
      ->check(CLI::Range(-12.0, 14.0));
  cli.add_option("--alike", options.ShotsAtUtcDir,
                 "The shots of this script played with the phone at UTC, whose texts each shot must read as, but for "
                 "what a phone utc read marks");
  cli.add_option("--screen", screen, "The screen's size in pixels, as 1600x900 (default: 720x1280)");
  cli.add_option("--host", options.Host, "Use this running server, in real time");
  cli.add_option("--ca", options.CaFile, "The certificate of that server");
  cli.add_option("--times", options.TimesFile,
                 "With --host: where the waits between frames went, and the processor's time from the last press, "
                 "written at the end");
  cli.add_option("--filled-labels", options.FilledLabelsFile,
                 "Where each shot adds the labels that the code filled with a key's text, their boxes and type");
  cli.add_flag("-v,--verbose", options.IsVerbose, "Print the game's log");
  cli.add_flag("--window", inWindow, "Open the test scene named in the script's place, to play it by hand");
  // The macro returns from main by itself when parsing fails or when only the help was asked for,
  // so what follows can count on a script.
  CLI11_PARSE(cli, argc, argv);
  if (!screen.empty()) {
    const auto size = zandrel::ReadSize(screen);
    if (!size) {
      fmt::print(stderr, "zandrel-drive: --screen takes a size such as 1600x900, not {}\n", screen);
      return EXIT_FAILURE;
    }
    options.ScreenSize = *size;
  }
  try {
    return inWindow ? zandrel::ShowInWindow(options, script) : zandrel::Play(options, script);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zandrel-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
