// JSON for records and containers of them. Written compactly, with members in declaration order and enums as numbers.
// On reading, unknown members are ignored and missing or null ones keep their presets.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/value_ref.h"

namespace zandrel {

// Text that is malformed, nested too deeply or of the wrong type. The message names the member at fault.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ToJson(ValueRef value, bool prettyPrint = false);

// Reads over what `target` holds. After a JsonError it may be partly overwritten.
void ReadJson(std::string_view json, ValueRef target);

template <class T>
T FromJson(std::string_view json) {
  T value{};
  ReadJson(json, value);
  return value;
}

// Lists as local files store them: {"Items":[...]}.
struct JsonHelper {
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    RECORD(Items)
  };

  template <class T>
  static std::string ToJson(std::vector<T> items, bool prettyPrint = false) {
    return zandrel::ToJson(Wrapper<T>{std::move(items)}, prettyPrint);
  }

  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    return zandrel::FromJson<Wrapper<T>>(json).Items;
  }
};

}  // namespace zandrel
