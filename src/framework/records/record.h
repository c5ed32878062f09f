// Records: plain structs that name their serialised fields in one line. This header is all that declaring one needs;
// json.h reads and writes them.
//
//   struct Hero {
//     int ID = 0;
//     std::vector<int> Runes;
//     RECORD(ID, Runes)
//   };
//   struct RankedHero : Hero {
//     int Rank = 0;
//     zandrel::Country Country{};
//     RECORD_EXTENDS(Hero, JsonName(Rank, "rank"), AsName(Country))
//   };
//
// A field is a bool, number, enum, std::string, DateTime or record, or a std::vector, std::optional or map (with text,
// integer or enum keys) of these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/enum_names.h"
#include "framework/records/ordered_map.h"

// A template, so that a record costs nothing in a file that doesn't serialise it.
#define RECORD(...)                                   \
  template <class Visitor>                            \
  void VisitFields(Visitor& visitor) {                \
    visitor.VisitFields(#__VA_ARGS__, {__VA_ARGS__}); \
  }

// The base record's fields come first.
#define RECORD_EXTENDS(Base, ...)                     \
  template <class Visitor>                            \
  void VisitFields(Visitor& visitor) {                \
    Base::VisitFields(visitor);                       \
    visitor.VisitFields(#__VA_ARGS__, {__VA_ARGS__}); \
  }

namespace zandrel {

template <class T>
struct FieldOptions {
  T* Field;
  const char* WireName;
  bool EnumAsName;
};

// In a RECORD line: a field whose JSON member has another name.
template <class T>
FieldOptions<T> JsonName(T& field, const char* wireName) {
  return {&field, wireName, false};
}

// In a RECORD line: an enum, or a container of enums, written as its ENUM_NAMES name instead of its number.
template <class T>
FieldOptions<T> AsName(T& field, const char* wireName = nullptr) {
  return {&field, wireName, true};
}

}  // namespace zandrel
