// The benchmarks' program: runs them as the library does, then lists what failed and what was over its budget, and
// fails if anything did.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bench/outcome.h"

namespace zandrel {
namespace {

// Collects how each benchmark ended and turns that into the program's exit status. RegisterBench
// stores a benchmark's name in Running before its body runs, and FailBench, OverBudget and
// SkipBench file their lines under that name through Record. Those writes hold Mutex; main reads
// the lists without it, once the library has run everything.
struct Outcomes {
  std::mutex Mutex;
  // The benchmark that runs now, as it was registered.
  std::string Running;
  std::vector<std::string> Failed;
  std::vector<std::string> Over;
  std::vector<std::string> Skipped;
};

Outcomes& Recorded() {
  static Outcomes outcomes;
  return outcomes;
}

// The member pointer picks the list: `&Outcomes::Failed` during LobbyChain adds "LobbyChain: no
// call reached the server".
void Record(std::vector<std::string> Outcomes::*list, const std::string& what) {
  Outcomes& outcomes = Recorded();
  const std::lock_guard lock(outcomes.Mutex);
  (outcomes.*list).push_back(outcomes.Running + ": " + what);
}

void PrintList(const char* heading, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::printf("%s:\n", heading);
  for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
}

}  // namespace

// Read once and kept. Registrations call this through FullOrShort before main starts. Unset or `0`
// means the full form; any other text, even `false`, means the short one.
bool IsShortBench() {
  static const bool isShort = [] {
    const char* value = std::getenv("ZANDREL_SHORT_BENCH");
    return value && std::string_view(value) != "" && std::string_view(value) != "0";
  }();
  return isShort;
}

// SkipWithError doesn't leave the benchmark's function, so callers return right after this.
void FailBench(benchmark::State& state, const std::string& why) {
  Record(&Outcomes::Failed, why);
  state.SkipWithError(why.c_str());
}

void OverBudget(benchmark::State& state, const std::string& figure, double measured, double budget,
                const std::string& unit) {
  char numbers[64];
  // For "a frame", 1.5 and 1 in "ms", `what` becomes "a frame 1.5 ms against 1 ms".
  std::snprintf(numbers, sizeof(numbers), " %.4g %s against %.4g %s", measured, unit.c_str(), budget, unit.c_str());
  const std::string what = figure + numbers;
  const std::string message = "over the budget: " + what;
  if (!IsShortBench()) return FailBench(state, message);
  Record(&Outcomes::Over, what);
  // Printed, since the library prints no counters of a benchmark that ends in an error, and none is raised here.
  std::printf("%s\n", message.c_str());
}

// The library sees an error here too, but Failed stays untouched, so the exit status does not
// change.
void SkipBench(benchmark::State& state, const std::string& why) {
  Record(&Outcomes::Skipped, why);
  state.SkipWithError(("skipped: " + why).c_str());
}

benchmark::internal::Benchmark* RegisterBench(const std::string& name, std::function<void(benchmark::State&)> run) {
  // Name and function are captured by value, since the library calls this long after registration
  // has returned.
  return benchmark::RegisterBenchmark(name.c_str(), [name, run](benchmark::State& state) {
    {
      // Released before `run`, because Record locks the same mutex and would otherwise deadlock.
      const std::lock_guard lock(Recorded().Mutex);
      Recorded().Running = name;
    }
    try {
      run(state);
    } catch (const std::exception& error) {
      FailBench(state, error.what());
    }
  });
}

}  // namespace zandrel

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so whatever is left is a mistake and nothing runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const zandrel::Outcomes& outcomes = zandrel::Recorded();
  std::printf("\n");
  zandrel::PrintList("Not measured here", outcomes.Skipped);
  zandrel::PrintList("Over the budget, reported in the short form", outcomes.Over);
  zandrel::PrintList("Failed", outcomes.Failed);
  return outcomes.Failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
