// How long a player waits, and how much memory a battle takes. Each figure is the whole life of a real process, its
// exit included, so it errs on the long side. The local server runs here, in a thread.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/returning_player.h"

namespace zandrel {
namespace {

constexpr double kFirstFrameBudgetSeconds = 0.3;
constexpr double kLobbyBudgetSeconds = 1;
constexpr double kMostResidentMegabytes = 150;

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
