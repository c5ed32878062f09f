// `Curve`, a number, point or colour that runs in straight lines from key to key.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace zandrel {

template <class T>
struct Curve {
  struct Key {
    float Time;
    T Value;
  };

  // Holds the first value before its key, and the last after.
  T At(float time) const {
    if (Keys.empty()) return {};
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    if (next == Keys.end()) return Keys.back().Value;
    const Key& previous = *(next - 1);
    return Lerp(previous.Value, next->Value, (time - previous.Time) / (next->Time - previous.Time));
  }

  float Length() const { return Keys.empty() ? 0 : Keys.back().Time; }

  // In order of time.
  std::vector<Key> Keys;
};

}  // namespace zandrel
