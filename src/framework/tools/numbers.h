// Small number tools: decimal arithmetic on floats, a wrapping index, and the bits of a byte.
#pragma once

#include <cstdint>
#include <vector>

namespace zandrel {

// Computes on the digits that the floats show, so that a text says 0.3 where float arithmetic gives 0.30000001.
struct ArithmeticCalculator {
  static float AccurateMulCalculate(float num1, float num2);
  static float AccurateSumCalculate(const std::vector<float>& values);
  static float AccurateDecCalculate(float mainNumber, float decreaseNumber);
};

// Steps through min to max, both included, and wraps at either end.
class IndexIterator {
 public:
  IndexIterator() = default;
  IndexIterator(int min, int max) { SetRange(min, max); }

  void SetRange(int min, int max);
  int CurrentIndex() const { return currentIndex_; }
  void Next() { currentIndex_ = currentIndex_ < max_ ? currentIndex_ + 1 : min_; }
  void Prev() { currentIndex_ = currentIndex_ > min_ ? currentIndex_ - 1 : max_; }

 private:
  int currentIndex_ = 0;
  int min_ = 0;
  int max_ = 0;
};

// Positions count modulo 32; those from 8 on lie outside the byte.
struct ByteModifyer {
  static void Set(uint8_t& byte, int position, bool value);
  static bool Get(uint8_t byte, int position);
};

}  // namespace zandrel
