// Work on many neighbouring items, shared among a few threads.
#pragma once

#include <cstddef>
#include <functional>

namespace zandrel {

// Calls `each` with every index below `count`, in up to `mostRuns` runs of neighbouring indices, at most eight, each on
// a thread of its own but the first, which runs on the caller's; the calls of a run come in order, and `each` ends its
// run by answering false. A thread that can't be had leaves its run to the caller. Answers once every run has ended.
void InRunsOnThreads(std::size_t count, std::size_t mostRuns, const std::function<bool(std::size_t)>& each);

}  // namespace zandrel
