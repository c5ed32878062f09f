// The process-wide random source. Seeding it makes a run repeatable; it is not for secrets. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zandrel {

struct Random {
  static void Seed(uint32_t seed);

  static int Range(int min, int maxExclusive);  // `min` when the range is empty.
  static float Range(float min, float max);     // Both ends are possible.
  static float Value();                         // From 0 to 1, both possible.

  // Every order is equally likely.
  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
      using std::swap;
      swap(list.begin()[i], list.begin()[Range(0, i + 1)]);
    }
  }
};

// A fresh 128-bit identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". The seed has no say in it.
std::string NewGuid();

}  // namespace zandrel
