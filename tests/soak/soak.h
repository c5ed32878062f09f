// Every soak test has a short form, which ./check runs, and a long one for scripts/soak. Both are seeded and bounded.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

namespace zandrel {

inline int SoakSize(int shortForm, int longForm) { return std::getenv("ZANDREL_LONG_SOAK") ? longForm : shortForm; }

// For INSTANTIATE_TEST_SUITE_P: each seed is a test of its own, so that they run side by side and can be rerun singly.
inline auto SoakSeeds(int shortForm, int longForm) {
  return ::testing::Range(1u, 1u + static_cast<unsigned>(SoakSize(shortForm, longForm)));
}

}  // namespace zandrel
