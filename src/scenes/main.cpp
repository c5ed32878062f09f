#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/model/invitation_checker.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "framework/files/encryption.h"
#include "framework/launch_options.h"
#include "net/host.h"
#include "scenes/game.h"

using namespace zandrel;

namespace {

// Returns the exit code: a run without a window is a smoke test, and fails if the game logged an error, or if another
// game held its data folder.
// With `verbose`, every line from Info up is printed, warnings and worse to the standard error stream.
int RunGame(const AppOptions& options, int headlessFrames, bool verbose) {
  bool hasLoggedError = false;
  const LogListener console([&](LogLevelEnum level, std::string_view line) {
    hasLoggedError = hasLoggedError || level >= LogLevelEnum::Error;
    if (level >= LogLevelEnum::Warn && (verbose || level >= LogLevelEnum::Error)) {
      std::cerr << line << '\n';
    } else if (verbose && level >= LogLevelEnum::Info) {
      std::cout << line << std::endl;
    }
  });

  App app(options);
  StartGame(app.GetWorld());
  if (!options.Headless) {
    // A SIGTERM comes from outside, a logout or a shutdown, and not from the player: the game ends in order, but says
    // so as the shell says it of a process that the signal ended, so that what started it keeps its server and its
    // battle as after a kill. Ctrl-C is the player's own closing.
    const int signal = app.Run();
    return signal == SIGTERM ? 128 + SIGTERM : 0;
  }
  for (int frame = 0; frame < headlessFrames; ++frame) app.Step();
  app.Capture();
  if (app.IsDataFolderInUse()) {
    std::cerr << "The game is already running with the folder " << DataFolder()
              << ": this one has left it untouched.\n";
    return 1;
  }
  return hasLoggedError ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  HostSettings hosts;
  int headlessFrames = 0;

  CLI::App cli("Zandrel, a card-battle game.");
  cli.add_option("--host", hosts.HostName, "The game servers' host")->capture_default_str();
  cli.add_option("--match-host", hosts.MatchHostName, "The match server's host, if it is another");
  cli.add_option("--ca", hosts.CaFile, "Trust the certificates in this file besides the system's")
      ->check(CLI::ExistingFile);
  cli.add_option("--site", hosts.WebSite, "The origin that serves the game's web pages, such as its terms of service");
  cli.add_option("--data-dir", options.DataFolder, "Where the player's files are kept");
  std::string link;
  cli.add_option("--link", link, "The invitation link that opens the game");
  cli.add_flag("--sandbox", LaunchOptions::Current().Sandbox, "Simulate sign-in, purchases and ads");
  cli.add_flag("--developer", LaunchOptions::Current().Developer, "Turn on the developer's keys");
  cli.add_option("--headless", headlessFrames, "Run this many frames without a window, then exit")
      ->check(CLI::PositiveNumber);
  bool verbose = false;
  cli.add_flag("-v,--verbose", verbose, "Print the game's log as it goes, such as what draws the window");
  cli.footer("The environment variable ZANDREL_DES_KEY holds the eight-digit key shared with the servers.");
  CLI11_PARSE(cli, argc, argv);

  if (!EncryptionTool::HasKey()) {
    std::cerr << "Set " << EncryptionTool::kKeyVariable << " to the eight-digit key shared with the servers.\n";
    return 1;
  }
  HostDefine::Configure(hosts);
  if (!link.empty()) InvitationChecker::Instance().OnDeepLinkActivated(link);
  options.Headless = headlessFrames > 0;

  try {
    return RunGame(options, headlessFrames, verbose);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
