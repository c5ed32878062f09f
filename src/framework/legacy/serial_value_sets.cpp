/*
 * Turns CSV lines into rows found by their own number rather than by position. The raw loader
 * passes each line to AddNewSet, which parses it and leaves the duplicate check to AddSet, so a
 * repeated number stops the whole load.
 */
#include "framework/legacy/serial_value_sets.h"

#include <stdexcept>

#include "engine/base/checked.h"
#include "framework/files/csv_table.h"
#include "framework/legacy/readers.h"
#include "framework/text/strings.h"

namespace zandrel {

template <class Value>
std::string BasicSerialValueSet<Value>::ToString() const {
  std::vector<std::string> texts;
  for (const Value& value : Values) texts.push_back(ToText(value));
  return Format("Index :{0} Set :{1}", Index, Join(texts, " ,"));
}

template <class Value>
void BasicSerialValueSetTable<Value>::AddNewSet(std::string_view rawData) {
  const CsvRow row(rawData);
  // "2,0.7,0.3" gives Index 2 and Values {0.7, 0.3}; a line with a number alone gives an empty
  // set.
  Set set{.Index = row.Int(0)};
  for (int column = 1; column < row.Count(); ++column) set.Values.push_back(row.Get<Value>(column));
  AddSet(std::move(set));
}

template <class Value>
void BasicSerialValueSetTable<Value>::AddSet(Set set) {
  if (FindBy(sets_, &Set::Index, set.Index))
    throw std::invalid_argument("Can't add exist serialValueSet " + set.ToString());
  // Growing the vector may move the rows, so a pointer from GetValueSet must not be kept across an
  // add.
  sets_.push_back(std::move(set));
}

template <class Value>
const BasicSerialValueSet<Value>* BasicSerialValueSetTable<Value>::GetValueSet(int index) const {
  // The range is checked against the row count, the lookup against row numbers: with rows numbered
  // 0 and 5, asking for 1 gives null and asking for 5 throws.
  if (!HasIndex(sets_, index)) throw std::out_of_range(Format("Table Count:{0} Index:{1}", Count(), index));
  return FindBy(sets_, &Set::Index, index);
}

// The member definitions live in this source file, so another Value type needs its own
// instantiation here to link.
template struct BasicSerialValueSet<float>;
template struct BasicSerialValueSet<std::string>;
template class BasicSerialValueSetTable<float>;
template class BasicSerialValueSetTable<std::string>;

RawSerialValueSetTable RawSerialValueSetLoader::Load(const std::string& fileName) {
  RawSerialValueSetTable table;
  const std::vector<std::string> lines = CSVLoader::LoadCSVFile(fileName);
  for (size_t i = 1; i < lines.size(); ++i) {
    // Skips lines of at most one character, such as a closing ",".
    if (lines[i].size() > 1) table.AddNewSet(lines[i]);
  }
  return table;
}

}  // namespace zandrel
