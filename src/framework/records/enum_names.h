// Names for the values of an enum, from one line after its declaration:
//
//   enum class Suit { Club, Diamond = 5 };
//   ENUM_NAMES(Suit, Club, Diamond)
//
// For an enum nested in a class the line goes after the class.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define ENUM_NAMES(Type, ...)                                                     \
  [[maybe_unused]] inline const ::zandrel::EnumTable& EnumTableOf(Type) {         \
    using enum Type;                                                              \
    static const ::zandrel::EnumTable kTable(#Type, #__VA_ARGS__, {__VA_ARGS__}); \
    return kTable;                                                                \
  }

namespace zandrel {

class EnumTable {
 public:
  struct Value {
    template <class Enum>
    constexpr Value(Enum value) : Number(static_cast<int64_t>(value)) {}
    int64_t Number;
  };
  struct Entry {
    std::string_view Name;
    int64_t Number;
  };

  // `names` is the comma-separated source text of `values`. Both texts are literals.
  EnumTable(const char* typeName, const char* names, std::initializer_list<Value> values);
  ~EnumTable();

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Contains(int64_t number) const;
  std::string NameOf(int64_t number) const;
  std::optional<int64_t> TryParse(std::string_view text) const;
  [[noreturn]] void ThrowUnknown(std::string_view text) const;

 private:
  std::string_view typeName_;
  std::vector<Entry> entries_;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
  EnumTableOf(value);
};

// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
  return EnumTableOf(value).NameOf(static_cast<int64_t>(value));
}

template <NamedEnum Enum>
bool IsDefined(Enum value) {
  return EnumTableOf(value).Contains(static_cast<int64_t>(value));
}

// Reads what EnumName writes: an exact name, or any number that the enum can hold.
template <NamedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view text) {
  const std::optional<int64_t> number = EnumTableOf(Enum{}).TryParse(text);
  if (!number || static_cast<int64_t>(static_cast<Enum>(*number)) != *number) return std::nullopt;
  return static_cast<Enum>(*number);
}

// Throws std::invalid_argument where TryParseEnum gives nothing.
template <NamedEnum Enum>
Enum ParseEnum(std::string_view text) {
  const std::optional<Enum> value = TryParseEnum<Enum>(text);
  if (!value) EnumTableOf(Enum{}).ThrowUnknown(text);
  return *value;
}

// Every named value, in the order of the ENUM_NAMES line.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const EnumTable::Entry& entry : EnumTableOf(Enum{}).Entries()) values.push_back(static_cast<Enum>(entry.Number));
  return values;
}

}  // namespace zandrel
