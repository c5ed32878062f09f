/*
 * Converts doubles to integers without the undefined behaviour of an out-of-range cast: the
 * rounding is done as a double, then Saturate limits the result.
 */
#include "engine/base/checked.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace zandrel {
namespace {

template <class Int>
Int Saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // As a double, the largest int64 rounds up to 2^63, already one too many, hence >= and not >.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

}  // namespace

void detail::ThrowOutOfRange(std::int64_t index, std::size_t size, std::source_location where) {
  throw std::out_of_range("Index " + std::to_string(index) + " is outside a list of " + std::to_string(size) + " at " +
                          where.file_name() + ":" + std::to_string(where.line()));
}

int ToInt(double value) { return Saturate<int>(value); }
std::int64_t ToInt64(double value) { return Saturate<std::int64_t>(value); }
int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

}  // namespace zandrel
