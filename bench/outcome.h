// How a benchmark ends: measured, over a budget, not measured on this machine, or failed to measure. The program's
// status is a failure if any benchmark failed, so that a benchmark that doesn't reach its end, or doesn't show what it
// must, is seen. In the short form (ZANDREL_SHORT_BENCH=1) each benchmark measures less, and a figure over its budget
// is reported without failing, since on a loaded machine it mostly measures the other programs.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace zandrel {

bool IsShortBench();

// `full`, or `brief` in the short form.
template <class T>
T FullOrShort(T full, T brief) {
  return IsShortBench() ? brief : full;
}

// The benchmark didn't reach its end, or didn't show what it must: it fails, in either form.
void FailBench(benchmark::State& state, const std::string& why);
// A figure over its budget, as "p99 2.4 ms against 2 ms", fails the benchmark; in the short form it is only reported.
// A count that is the same on any machine, such as the draw calls, fails in either form instead.
void OverBudget(benchmark::State& state, const std::string& figure, double measured, double budget,
                const std::string& unit);
// Not measured here, as where a tool it needs is missing: said, and not a failure.
void SkipBench(benchmark::State& state, const std::string& why);

// Registers a benchmark whose exception fails it, in place of ending the program, so that those after it still run.
benchmark::internal::Benchmark* RegisterBench(const std::string& name, std::function<void(benchmark::State&)> run);

}  // namespace zandrel

#define ZANDREL_BENCHMARK(function)                                                     \
  [[maybe_unused]] static benchmark::internal::Benchmark* const kRegistered##function = \
      ::zandrel::RegisterBench(#function, function)
