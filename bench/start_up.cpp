// How long a player waits, and how much memory a battle takes. Each figure is the whole life of a real process, its
// exit included, so it errs on the long side. The local server runs here, in a thread.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
constexpr double kMostResidentMegabytes = 150;

// What a finished process cost.
struct ProcessCost {
  double Seconds = 0;
  // On the processor, its own and the system's for it.
  double ProcessorSeconds = 0;
  double PeakResidentMegabytes = 0;
};

// The high-water mark of a running process's resident memory, or 0 once it has ended.
long PeakResidentKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find(':') + 1));
  }
  return 0;
}

// A server, and the data folder of a player who has been in its lobby once.
class ReturningPlayer {
 public:
  // `battle` are the words of `server battle` commands, run before the server starts to serve.
  explicit ReturningPlayer(const std::vector<devserver::Words>& battle = {})
      : server_({.Host = host_, .DataDir = DataFolder() + "/server"}) {
    devserver::UseDevelopmentKey();
    server_.RunScriptCommand("tutorial", {"done"});
    for (const auto& words : battle) server_.RunScriptCommand("battle", words);
    serving_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) server_.Poll(std::chrono::milliseconds(10));
    });
    Run("zandrel-drive", {JourneyPath("parts/reach-lobby.drive")});
  }

  // Throws unless the program succeeds. Its peak resident size is sampled only if asked, every millisecond, from the
  // kernel's high-water mark of its own memory: the one that `wait4` reports also holds that of this process, whose
  // memory a spawned process shares until it starts its program.
  ProcessCost Run(const std::string& program, std::vector<std::string> words, bool samplesMemory = false) const {
    words.insert(words.begin(), {ContentFolder() + "/../bin/" + program, "--host", host_, "--ca", server_.CaFile(),
                                 "--data-dir", DataFolder() + "/player"});
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t process = 0;
    int status = 0;
    rusage usage{};
    long peakKilobytes = 0;
    const bool hasSpawned = posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0;
    pid_t waited = 0;
    while (hasSpawned && (waited = wait4(process, &status, samplesMemory ? WNOHANG : 0, &usage)) == 0) {
      peakKilobytes = std::max(peakKilobytes, PeakResidentKilobytes(process));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (waited != process || status != 0 || (samplesMemory && peakKilobytes == 0)) {
      throw std::runtime_error(program + " failed");
    }
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return {.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            .ProcessorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime),
            .PeakResidentMegabytes = static_cast<double>(peakKilobytes) / 1024};
  }

 private:
  App app_;  // For its temporary folder.
  std::string host_ = devserver::LocalServer::PrivateAddress();
  devserver::LocalServer server_;
  std::jthread serving_;
};

// The budget holds for the time on the wall; the time on the processor is reported beside it, since on a busy machine
// the other programs take much of the wait.
template <class RunOnce>
void Measure(benchmark::State& state, double budgetSeconds, RunOnce run) {
  double totalSeconds = 0;
  double totalOnProcessor = 0;
  for (auto _ : state) {
    const ProcessCost cost = run();
    state.SetIterationTime(cost.Seconds);
    totalSeconds += cost.Seconds;
    totalOnProcessor += cost.ProcessorSeconds;
  }
  const double mean = totalSeconds / static_cast<double>(state.iterations());
  const double meanOnProcessor = totalOnProcessor / static_cast<double>(state.iterations());
  state.counters["processor_s"] = meanOnProcessor;
  if (mean > budgetSeconds) {
    state.SkipWithError(("over the budget: " + std::to_string(mean) + " s, " + std::to_string(meanOnProcessor) +
                         " s of it on the processor")
                            .c_str());
  }
}

// The second frame is the first with a picture, which the processor draws here.
void FirstFrame(benchmark::State& state) {
  const ReturningPlayer player;
  Measure(state, kFirstFrameBudgetSeconds, [&] { return player.Run("zandrel", {"--headless", "2"}); });
}
BENCHMARK(FirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// At 60 frames a second of real time, without drawing.
void ReturningPlayersLobby(benchmark::State& state) {
  const ReturningPlayer player;
  const std::string script = DataFolder() + "/lobby.drive";
  std::ofstream(script) << "wait lobby_hero\nwait no loading_page\n";
  Measure(state, kLobbyBudgetSeconds, [&] { return player.Run("zandrel-drive", {script}); });
}
BENCHMARK(ReturningPlayersLobby)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The peak resident size of a game that plays into a battle, places its heroes and takes a picture, drawn on the
// processor as where there is no graphics driver.
void BattleResidentMemory(benchmark::State& state) {
  const ReturningPlayer player({{"search", "0"}, {"calm"}});
  const std::string script = DataFolder() + "/battle.drive";
  std::ofstream(script) << "include " << JourneyPath("parts/settle-in-lobby.drive")
                        << "\ntap lobby/battle\nwait finish/incomplete 60\n"
                           "tap hand_hero[0]/touch\ntap row_hero[0]/place\nshot battle\n";
  double peak = 0;
  for (auto _ : state) {
    peak = std::max(
        peak, player.Run("zandrel-drive", {"--shots", DataFolder() + "/shots", script}, true).PeakResidentMegabytes);
  }
  state.counters["peak_resident_MB"] = peak;
  if (peak > kMostResidentMegabytes) {
    state.SkipWithError(("over the budget: " + std::to_string(peak) + " MB resident").c_str());
  }
}
BENCHMARK(BattleResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
