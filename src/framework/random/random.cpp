#include "framework/random/random.h"

#include <random>

namespace zandrel {
namespace {

// The standard distributions differ between libraries, so ranges are cut from the raw bits here.
std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>((Generator()() * count) >> 32));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr uint32_t kSteps = (1 << 24) - 1;  // As many as a float tells apart below 1.
  return static_cast<float>(Generator()() & kSteps) / static_cast<float>(kSteps);
}

std::string NewGuid() {
  std::random_device device;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[device() % 16];
    if (digit == 'y') digit = "89ab"[device() % 4];
  }
  return guid;
}

}  // namespace zandrel
