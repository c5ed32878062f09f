// Tables of numbered rows of values, each read from a line such as "2,0.7,0.3".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// `Value` is float or std::string.
template <class Value>
struct BasicSerialValueSet {
  int Index = 0;
  std::vector<Value> Values;

  std::string ToString() const;
};

template <class Value>
class BasicSerialValueSetTable {
 public:
  using Set = BasicSerialValueSet<Value>;

  void AddNewSet(std::string_view rawData);
  void AddSet(Set set);  // Throws if its number is taken.
  int Count() const { return static_cast<int>(sets_.size()); }
  // Throws unless `index` lies between 0 and Count() - 1; null if no row has that number.
  const Set* GetValueSet(int index) const;

 private:
  std::vector<Set> sets_;
};

using SerialValueSet = BasicSerialValueSet<float>;
class SerialValueSetTable : public BasicSerialValueSetTable<float> {};
class RawSerialValueSetTable : public BasicSerialValueSetTable<std::string> {};

struct RawSerialValueSetLoader {
  static RawSerialValueSetTable Load(const std::string& fileName);  // The first line is a header.
};

}  // namespace zandrel
