// A reference to any serialisable value with its type erased, so that one non-template reader and one writer serve
// every record. The JSON codec, the local files and the CSV tables are built on it.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "framework/records/record.h"

namespace zandrel {

struct ValueType;

struct ValueRef {
  // The writer only reads through the reference, so one mutable form serves both directions.
  template <class T>
  ValueRef(const T& value);
  template <class T>
  ValueRef(FieldOptions<T> options);
  ValueRef(void* address, const ValueType* type) : Address(address), Type(type) {}

  template <class T>
  T& As() const {
    return *static_cast<T*>(Address);
  }

  // Scalars are bools, numbers, enums and texts. As plain text an enum is its name, if it has one.
  bool IsScalar() const;
  std::string ToPlainText() const;
  void ParsePlainText(std::string_view text) const;  // Throws std::invalid_argument.

  // For integers and enums. False when the value can't hold the number.
  std::string IntegerText() const;
  bool TryStoreInteger(int64_t number) const;
  bool TryStoreInteger(uint64_t number) const;
  bool TryParseInteger(std::string_view numberOrName) const;

  void* Address;
  const ValueType* Type;
  const char* WireName = nullptr;
  bool EnumAsName = false;
};

// What a record or a container shows its parts to.
class ValueVisitor {
 public:
  // `names` is the source text of the RECORD line that lists `fields`.
  virtual void VisitFields(const char* names, std::initializer_list<ValueRef> fields) = 0;
  virtual void VisitElement(ValueRef /*element*/) {}
  virtual void VisitEntry(ValueRef /*key*/, ValueRef /*value*/) {}

 protected:
  ~ValueVisitor() = default;
};

enum class ValueKind { Bool, Signed, Unsigned, Float, Double, Text, TextForm, Record, Optional, List, Map };

struct ValueType {
  ValueKind Kind;
  int Bytes = 0;                                  // Integers and enums.
  const EnumTable& (*Names)() = nullptr;          // Enums with ENUM_NAMES.
  void (*Visit)(void*, ValueVisitor&) = nullptr;  // Shows the fields, or every element.
  void (*Add)(void*, ValueVisitor&) = nullptr;    // Shows a new element, then stores it.
  void (*Clear)(void*) = nullptr;
};

namespace value_types {

// Enums count as integers.
template <class T>
constexpr ValueType Integer() {
  if constexpr (std::is_enum_v<T>) {
    ValueType type = Integer<std::underlying_type_t<T>>();
    if constexpr (NamedEnum<T>) type.Names = []() -> const EnumTable& { return EnumTableOf(T{}); };
    return type;
  } else {
    return {.Kind = std::is_signed_v<T> ? ValueKind::Signed : ValueKind::Unsigned, .Bytes = sizeof(T)};
  }
}

// A value that travels as a text of its own making, such as a date.
template <class T>
struct TextForm {
  static void Visit(void* value, ValueVisitor& visitor) { visitor.VisitElement(static_cast<T*>(value)->ToJsonText()); }
  static void Add(void* value, ValueVisitor& visitor) {
    std::string text;
    visitor.VisitElement(text);
    *static_cast<T*>(value) = T::FromJsonText(text);
  }
};

template <class T>
void VisitRecord(void* record, ValueVisitor& visitor) {
  static_cast<T*>(record)->VisitFields(visitor);
}

template <class T>
struct Optional {
  static void Visit(void* optional, ValueVisitor& visitor) {
    if (T& self = *static_cast<T*>(optional)) visitor.VisitElement(*self);
  }
  static void Add(void* optional, ValueVisitor& visitor) { visitor.VisitElement(static_cast<T*>(optional)->emplace()); }
};

template <class T>
struct List {
  static void Visit(void* list, ValueVisitor& visitor) {
    for (const auto& element : *static_cast<const T*>(list)) visitor.VisitElement(element);
  }
  static void Add(void* list, ValueVisitor& visitor) {
    typename T::value_type element{};
    visitor.VisitElement(element);
    static_cast<T*>(list)->push_back(std::move(element));
  }
};

template <class T>
struct Map {
  static void Visit(void* map, ValueVisitor& visitor) {
    for (const auto& [key, value] : *static_cast<T*>(map)) visitor.VisitEntry(key, value);
  }
  static void Add(void* map, ValueVisitor& visitor) {
    typename T::key_type key{};
    typename T::mapped_type value{};
    visitor.VisitEntry(key, value);
    (*static_cast<T*>(map))[key] = std::move(value);
  }
};

template <class T>
void Clear(void* container) {
  static_cast<T*>(container)->clear();
}

template <class T>
constexpr ValueType Describe() {
  if constexpr (std::is_same_v<T, bool>) {
    return {.Kind = ValueKind::Bool};
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return Integer<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    return {.Kind = std::is_same_v<T, float> ? ValueKind::Float : ValueKind::Double};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {.Kind = ValueKind::Text};
  } else if constexpr (requires(T & value, ValueVisitor & visitor) { value.VisitFields(visitor); }) {
    return {.Kind = ValueKind::Record, .Visit = VisitRecord<T>};
  } else if constexpr (requires(T & value) { value.ToJsonText(); }) {
    return {.Kind = ValueKind::TextForm, .Visit = TextForm<T>::Visit, .Add = TextForm<T>::Add};
  } else if constexpr (requires(T & value) { value.has_value(); }) {
    return {.Kind = ValueKind::Optional, .Visit = Optional<T>::Visit, .Add = Optional<T>::Add};
  } else if constexpr (requires { typename T::mapped_type; }) {
    return {.Kind = ValueKind::Map, .Visit = Map<T>::Visit, .Add = Map<T>::Add, .Clear = Clear<T>};
  } else {
    static_assert(
        requires { typename T::value_type; }, "This type can't be serialised: does it lack its RECORD line?");
    return {.Kind = ValueKind::List, .Visit = List<T>::Visit, .Add = List<T>::Add, .Clear = Clear<T>};
  }
}

template <class T>
inline constexpr ValueType kTypeOf = Describe<T>();

}  // namespace value_types

template <class T>
ValueRef::ValueRef(const T& value) : Address(const_cast<T*>(&value)), Type(&value_types::kTypeOf<T>) {}

template <class T>
ValueRef::ValueRef(FieldOptions<T> options)
    : Address(options.Field),
      Type(&value_types::kTypeOf<T>),
      WireName(options.WireName),
      EnumAsName(options.EnumAsName) {}

}  // namespace zandrel
