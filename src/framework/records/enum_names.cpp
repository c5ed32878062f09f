/*
 * Pairs the names in an enum's source text with their numbers and searches the pairs in order, in
 * either direction. If two names share a number, NameOf gives the first.
 */
#include "framework/records/enum_names.h"

#include <algorithm>
#include <stdexcept>

#include "framework/text/strings.h"

namespace zandrel {

EnumTable::EnumTable(const char* typeName, const char* names, std::initializer_list<Value> values)
    : typeName_(typeName) {
  std::string_view rest = names;
  for (const Value& value : values) {
    // From "Club, Diamond" the first pass takes Club and leaves " Diamond". The last name has no
    // comma, so min turns npos into the length of what is left.
    const size_t comma = std::min(rest.find(','), rest.size());
    // The stored name is a view into `names`, so that text has to outlive the table.
    entries_.push_back({TrimView(rest.substr(0, comma)), value.Number});
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
}

EnumTable::~EnumTable() = default;

bool EnumTable::Contains(int64_t number) const {
  return std::ranges::find(entries_, number, &Entry::Number) != entries_.end();
}

std::string EnumTable::NameOf(int64_t number) const {
  const auto entry = std::ranges::find(entries_, number, &Entry::Number);
  return entry != entries_.end() ? std::string(entry->Name) : std::to_string(number);
}

std::optional<int64_t> EnumTable::TryParse(std::string_view text) const {
  const auto entry = std::ranges::find(entries_, TrimView(text), &Entry::Name);
  // Names come first; other text is read as a number, which needn't belong to a named value.
  return entry != entries_.end() ? entry->Number : TryParseLong(text);
}

void EnumTable::ThrowUnknown(std::string_view text) const {
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a value of " + std::string(typeName_));
}

}  // namespace zandrel
