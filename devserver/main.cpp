// zandrel-devserver: the game's servers on this machine.
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>
#include <string>

#include "devserver/core/local_server.h"
#include "devserver/development_key.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"

namespace {

// Handed to the server's Poll on each round of the main loop, between two looks at the console.
constexpr std::chrono::milliseconds kTimerResolution(10);

// The signal handler does nothing but set this, since little else may be done inside one; the loop
// in Serve reads it between rounds.
volatile std::sig_atomic_t stopping = 0;

// A line typed while the server runs is a script step, as a journey's `server` steps are without their first word:
// `friend make Aria`, `friend befriend Aria`, `state rich`, `guild found Aria "Iron Wolves"`.
class Console {
 public:
  explicit Console(zandrel::devserver::LocalServer& server) : server_(server) {}

  // Runs the lines that have come in full, without waiting for any.
  void RunTyped() {
    // At the end of input, poll would go on reporting stdin as ready, so it is not asked again.
    if (isClosed_) return;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // A timeout of 0 makes poll return at once. Reading only when it reports input keeps a quiet
    // terminal from blocking the loop that also runs the server.
    while (::poll(&input, 1, 0) > 0) {
      char bytes[512];
      const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
      if (count <= 0) {
        isClosed_ = true;
        return;
      }
      typed_.append(bytes, static_cast<std::size_t>(count));
    }
    // Whatever follows the last newline stays in typed_ for a later call: `friend ma` waits until
    // `ke Aria` and its newline arrive.
    for (std::size_t end; (end = typed_.find('\n')) != std::string::npos; typed_.erase(0, end + 1)) {
      Run_(typed_.substr(0, end));
    }
  }

 private:
  // Words apart at blanks; one in double quotes may hold blanks.
  static zandrel::devserver::Words WordsOf(const std::string& line) {
    zandrel::devserver::Words words;
    for (std::size_t at = line.find_first_not_of(" \t\r"); at != std::string::npos;
         at = line.find_first_not_of(" \t\r", at)) {
      const bool isQuoted = line[at] == '"';
      // A quote counts only at the start of a word, and one that is never closed takes the rest of
      // the line. `found Aria "Iron Wolves"` gives found, Aria and Iron Wolves; `""` gives an
      // empty word.
      const std::size_t end = isQuoted ? line.find('"', at + 1) : line.find_first_of(" \t\r", at);
      words.push_back(
          line.substr(at + (isQuoted ? 1 : 0), end == std::string::npos ? end : end - at - (isQuoted ? 1 : 0)));
      // Steps over the closing quote, which would otherwise open a new word.
      at = end == std::string::npos ? end : end + (isQuoted ? 1 : 0);
    }
    return words;
  }

  void Run_(const std::string& line) {
    zandrel::devserver::Words words = WordsOf(line);
    if (words.empty()) return;
    const std::string name = words.front();
    words.erase(words.begin());
    try {
      // `state` with exactly one word is not a script command but names an account state to apply;
      // with any other number of words it goes the ordinary way.
      if (name == "state" && words.size() == 1) {
        server_.ApplyAccountState(words.front());
      } else {
        server_.RunScriptCommand(name, words);
      }
      // Printed only if the command did not throw. The flush lets a program that reads this output
      // through a pipe see it at once.
      std::cout << "done: " << line << std::endl;
    } catch (const std::exception& error) {
      // A mistyped command costs only its own line; the server keeps running.
      std::cerr << line << ": " << error.what() << '\n';
    }
  }

  zandrel::devserver::LocalServer& server_;
  std::string typed_;
  bool isClosed_ = false;
};

void Serve(const zandrel::devserver::ServerOptions& options, bool skipsTutorial) {
  // Declared before the server so that it outlives it and still hears errors logged while the
  // server shuts down.
  const zandrel::LogListener errors([](zandrel::LogLevelEnum level, std::string_view line) {
    if (level >= zandrel::LogLevelEnum::Error) std::cerr << line << '\n';
  });
  zandrel::devserver::UseDevelopmentKey();
  zandrel::devserver::LocalServer server(options);
  // The same as typing `tutorial done` at the console, but before the first poll. A failure here
  // is not caught by the console and ends the program through main.
  if (skipsTutorial) server.RunScriptCommand("tutorial", {"done"});
  server.OnProblem = [](const std::string& problem) { std::cerr << problem << '\n'; };
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
  std::cout << "Listening on " << options.Host << "; clients trust " << server.CaFile() << std::endl;
  Console console(server);
  while (!stopping) {
    server.Poll(kTimerResolution);
    console.RunTyped();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults must be in place before the options are added, because capture_default_str copies the
  // current value into the help text. Without `--seed`, chance differs from run to run.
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
  // This macro returns from main itself, both for a bad argument and after printing `--help`.
  CLI11_PARSE(commandLine, argc, argv);
  try {
    Serve(options, skipsTutorial);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
