// Composite formatting, the same in every locale: Format("{0} of {1:N1}", 3, 1234.56f) is "3 of 1,234.6".
//
// A placeholder is {index[,width][:format]}; "{{" and "}}" are braces. Number formats: none (the shortest text that
// reads back exactly), N2, F0, P0, D3, X2, and patterns such as "00", "0.00", "0.##" or "#,0". Halves round away from
// zero. Dates and time spans take the formats of their ToString. Enums show their ENUM_NAMES name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/records/enum_names.h"

namespace zandrel {

std::string FormatNumber(int64_t number, std::string_view format);
std::string FormatNumber(uint64_t number, std::string_view format);
std::string FormatNumber(float number, std::string_view format);
std::string FormatNumber(double number, std::string_view format);

// One value, as the placeholder {0:format} shows it.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view format = {}) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (NamedEnum<T>) {
    return format.empty() ? EnumName(value) : FormatNumber(static_cast<int64_t>(value), format);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FormatNumber(value, format);
  } else if constexpr (std::is_unsigned_v<T>) {
    return FormatNumber(static_cast<uint64_t>(value), format);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return FormatNumber(static_cast<int64_t>(value), format);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    return format.empty() ? value.ToString() : value.ToString(format);
  }
}

// Refers to an argument of Format for the length of the call.
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value) : value_(&value), toText_(&ToText_<T>) {}

  std::string Text(std::string_view format) const { return toText_(value_, format); }

 private:
  template <class T>
  static std::string ToText_(const void* value, std::string_view format) {
    return ToText(*static_cast<const T*>(value), format);
  }

  const void* value_;
  std::string (*toText_)(const void*, std::string_view);
};

// Patterns come from translators and servers, so a malformed placeholder, or one without an argument, is left in the
// text as it stands.
std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(pattern, list.begin(), list.size());
}

// A whole number without decimals, any other with exactly one or two.
struct NumberParseTool {
  static std::string GetMaxOneDecimalPlacesString(float number);
  static std::string GetMaxTwoDecimalPlacesString(float number);
};

struct LargeNumberFormatter {
  static std::string FormatLargeNumber(uint64_t number);  // 999, 1.500K, 2.000M
};

}  // namespace zandrel
