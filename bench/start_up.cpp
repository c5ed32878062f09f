// How long a player waits. Each figure is the whole life of a real process, its exit included, so it errs on the long
// side. The local server runs here, in a thread.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "devserver/core/local_server.h"
#include "devserver/development_key.h"
#include "driver/journeys.h"
#include "engine/app/app.h"

namespace zandrel {
namespace {

constexpr double kFirstFrameBudgetSeconds = 0.3;
constexpr double kLobbyBudgetSeconds = 1;

// A server, and the data folder of a player who has been in its lobby once.
class ReturningPlayer {
 public:
  ReturningPlayer() : server_({.Host = host_, .DataDir = DataFolder() + "/server"}) {
    devserver::UseDevelopmentKey();
    server_.RunScriptCommand("tutorial", {"done"});
    serving_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) server_.Poll(std::chrono::milliseconds(10));
    });
    Time("zandrel-drive", {JourneyPath("parts/reach-lobby.drive")});
  }

  // In seconds. Throws unless the program succeeds.
  double Time(const std::string& program, std::vector<std::string> words) const {
    words.insert(words.begin(), {ContentFolder() + "/../bin/" + program, "--host", host_, "--ca", server_.CaFile(),
                                 "--data-dir", DataFolder() + "/player"});
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t process = 0;
    int status = 0;
    const bool hasRun = posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
                        waitpid(process, &status, 0) == process;
    if (!hasRun || status != 0) throw std::runtime_error(program + " failed");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  App app_;  // For its temporary folder.
  std::string host_ = devserver::LocalServer::PrivateAddress();
  devserver::LocalServer server_;
  std::jthread serving_;
};

template <class Run>
void Measure(benchmark::State& state, double budgetSeconds, Run run) {
  double totalSeconds = 0;
  for (auto _ : state) {
    const double seconds = run();
    state.SetIterationTime(seconds);
    totalSeconds += seconds;
  }
  const double mean = totalSeconds / static_cast<double>(state.iterations());
  if (mean > budgetSeconds) state.SkipWithError(("over the budget: " + std::to_string(mean) + " s").c_str());
}

// The second frame is the first with a picture, which the processor draws here.
void FirstFrame(benchmark::State& state) {
  const ReturningPlayer player;
  Measure(state, kFirstFrameBudgetSeconds, [&] { return player.Time("zandrel", {"--headless", "2"}); });
}
BENCHMARK(FirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// At 60 frames a second of real time, without drawing.
void ReturningPlayersLobby(benchmark::State& state) {
  const ReturningPlayer player;
  const std::string script = DataFolder() + "/lobby.drive";
  std::ofstream(script) << "wait lobby_hero\nwait no loading_page\n";
  Measure(state, kLobbyBudgetSeconds, [&] { return player.Time("zandrel-drive", {script}); });
}
BENCHMARK(ReturningPlayersLobby)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
