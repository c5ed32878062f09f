// The XML of templates, themes and data assets as a plain tree, and the reading of its attributes as typed values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace zandrel {

// Where something was written. `File` is interned and lives as long as the program.
struct Origin {
  std::string_view File;
  int Line = 0;
};

struct Attribute {
  std::string Name;
  std::string Value;
  zandrel::Origin Origin;
};

struct Element {
  const Attribute* Find(std::string_view name) const;
  // The attribute's value, or an empty text.
  const std::string& Get(std::string_view name) const;
  void Set(Attribute attribute);
  std::optional<Attribute> Take(std::string_view name);
  // Fields, lists and clips: they make no object, and take no style.
  bool IsData() const;

  // Throws a TemplateError that names this element, at its own place or at the attribute's.
  [[noreturn]] void Fail(std::string_view problem, const Attribute* attribute = nullptr) const;

  std::string Tag;
  std::vector<Attribute> Attributes;
  std::vector<Element> Children;
  zandrel::Origin Origin;
};

Element ParseXml(std::string_view xml, std::string_view fileName);
std::vector<std::string> SplitWords(std::string_view text);

struct Edges {
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Left = 0;
};

// One attribute's text, or one word of it, read as a type. Every reading fails with the attribute's place.
class Value {
 public:
  Value(const Element& element, const Attribute& attribute) : Value(element, attribute, attribute.Value) {}
  Value(const Element& element, const Attribute& attribute, std::string text)
      : element_(&element), attribute_(&attribute), text_(std::move(text)) {}

  const std::string& String() const { return text_; }
  float Float() const;
  int Int() const;
  bool Bool() const;
  Vec2 Pair() const;
  Edges Insets() const;
  zandrel::Color Color() const;
  // An anchor's name or a pair, as a point of the unit square with y up.
  Vec2 Point() const;
  std::vector<Value> Words() const;
  // A piece of this value, which fails at the same place.
  Value WithText(std::string text) const { return {*element_, *attribute_, std::move(text)}; }

  template <typename T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string names;
    for (const auto& [name, choice] : choices) {
      if (name == text_) return choice;
      names.append(" ").append(name);
    }
    Fail("expected one of" + names);
  }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  const Element* element_;
  const Attribute* attribute_;
  std::string text_;
};

// Hands out an element's attributes and remembers which were asked for, so that the rest can be reported as unknown.
class AttributeReader {
 public:
  // The element stays as it is while it is read.
  explicit AttributeReader(const Element& element);

  // `name` must outlive the reader.
  std::optional<Value> operator[](std::string_view name);
  Value Required(std::string_view name);
  void RejectUnread() const;

  const Element& Source() const { return element_; }

 private:
  const Element& element_;
  std::vector<std::string_view> known_;  // As asked, repeats and all.
  std::vector<bool> isRead_;             // By the element's attributes.
  // A bit for each attribute's length and letters: most names asked for are not there, and most of those miss it.
  std::uint64_t lengthsAndLetters_ = 0;
};

}  // namespace zandrel
