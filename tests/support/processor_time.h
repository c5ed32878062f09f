// Time spent on the processor by this thread, as the frame benchmarks measure it: on a busy machine the wall clock
// mostly measures the other programs.
#pragma once

#include <ctime>

namespace zandrel {

inline double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace zandrel
