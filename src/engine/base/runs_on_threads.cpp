/*
 * Cuts an index range into runs, keeps the first for the caller and joins the helper threads on
 * return.
 */
#include "engine/base/runs_on_threads.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace zandrel {

void InRunsOnThreads(std::size_t count, std::size_t mostRuns, const std::function<bool(std::size_t)>& each) {
  const std::size_t runs = std::clamp<std::size_t>(std::min<std::size_t>(mostRuns, 8), 1, count == 0 ? 1 : count);
  // Rounded up so that the runs cover every index: 10 items in 4 runs make 3, 3, 3 and 1.
  const std::size_t length = (count + runs - 1) / runs;
  const auto run = [&](std::size_t part) {
    for (std::size_t i = part * length; i < std::min(count, (part + 1) * length) && each(i); ++i) {
    }
  };
  std::vector<std::jthread> helpers;
  for (std::size_t part = 1; part < runs; ++part) {
    try {
      helpers.emplace_back(run, part);
    } catch (const std::system_error&) {
      run(part);  // No thread to spare.
    }
  }
  run(0);
}

}  // namespace zandrel
