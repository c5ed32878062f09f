// zandrel-devserver: the game's servers on this machine.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "devserver/core/local_server.h"
#include "devserver/development_key.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"

namespace {

constexpr std::chrono::milliseconds kTimerResolution(10);

volatile std::sig_atomic_t stopping = 0;

void Serve(const zandrel::devserver::ServerOptions& options, bool skipsTutorial) {
  const zandrel::LogListener errors([](zandrel::LogLevelEnum level, std::string_view line) {
    if (level >= zandrel::LogLevelEnum::Error) std::cerr << line << '\n';
  });
  zandrel::devserver::UseDevelopmentKey();
  zandrel::devserver::LocalServer server(options);
  if (skipsTutorial) server.RunScriptCommand("tutorial", {"done"});
  server.OnProblem = [](const std::string& problem) { std::cerr << problem << '\n'; };
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
  std::cout << "Listening on " << options.Host << "; clients trust " << server.CaFile() << std::endl;
  while (!stopping) server.Poll(kTimerResolution);
}

}  // namespace

int main(int argc, char** argv) {
  zandrel::devserver::ServerOptions options{.DataDir = zandrel::DataFolder() + "/server",
                                            .Seed = std::random_device()()};
  CLI::App commandLine("Stands in for Zandrel's servers on this machine.");
  commandLine.add_option("--host", options.Host, "Loopback address to listen on")->capture_default_str();
  commandLine.add_option("--data-dir", options.DataDir, "Folder for the accounts, the key and ca.pem")
      ->capture_default_str();
  commandLine.add_option("--log", options.LogFile, "File that gets one JSON line for each call and battle frame");
  commandLine.add_option("--seed", options.Seed, "Makes chance repeatable");
  bool skipsTutorial = false;
  commandLine.add_flag("--skip-tutorial", skipsTutorial, "New accounts start in the lobby");
  CLI11_PARSE(commandLine, argc, argv);
  try {
    Serve(options, skipsTutorial);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
