#include "framework/tools/numbers.h"

#include <cmath>
#include <stdexcept>

#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// The double nearest to the float's shortest text. Its error lies so far below a float's last digit that a result
// rounds to the same float as the exact decimal one.
double AsShown(float number) { return std::isfinite(number) ? ParseDouble(ToText(number)) : number; }

int DecimalPlaces(float number) {
  const std::vector<std::string> parts = Split(ToText(number), 'E');
  const size_t point = parts[0].find('.');
  const int places = point == std::string::npos ? 0 : static_cast<int>(parts[0].size() - point - 1);
  return std::max(0, places - (parts.size() > 1 ? ParseInt(parts[1]) : 0));
}

uint32_t Bit(int position) { return 1u << (position & 31); }

}  // namespace

float ArithmeticCalculator::AccurateMulCalculate(float num1, float num2) {
  return num1 == 0 || num2 == 0 ? 0 : static_cast<float>(AsShown(num1) * AsShown(num2));
}

// Whole units of the last decimal place are added, so that what cancels leaves exactly 0.
float ArithmeticCalculator::AccurateSumCalculate(const std::vector<float>& values) {
  int places = 0;
  for (const float value : values) places = std::max(places, DecimalPlaces(value));
  const double scale = std::pow(10.0, places);
  double total = 0;
  for (const float value : values) total += std::nearbyint(AsShown(value) * scale);
  return static_cast<float>(total / scale);
}

float ArithmeticCalculator::AccurateDecCalculate(float mainNumber, float decreaseNumber) {
  return AccurateSumCalculate({mainNumber, -decreaseNumber});
}

void IndexIterator::SetRange(int min, int max) {
  if (max < min) throw std::invalid_argument(Format("min:{0} > max:{1}", min, max));
  currentIndex_ = min_ = min;
  max_ = max;
}

void ByteModifyer::Set(uint8_t& byte, int position, bool value) {
  byte = static_cast<uint8_t>(value ? byte | Bit(position) : byte & ~Bit(position));
}

bool ByteModifyer::Get(uint8_t byte, int position) { return (byte & Bit(position)) != 0; }

}  // namespace zandrel
