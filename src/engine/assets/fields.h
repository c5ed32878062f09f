// Typed values that a template hands to its views' code, and the data assets that share their form.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/sprites/sprite.h"

namespace zandrel {

class Object;

class Value;
struct Element;

// A cheap, copyable view of one set of fields. A missing or malformed field throws a TemplateError that names its file
// and line; the forms with a fallback answer that when the field is missing.
class Fields {
 public:
  Fields() = default;
  explicit Fields(std::shared_ptr<const Element> element) : element_(std::move(element)) {}

  // The <Fields> and <List> children of the element that `object` was built from.
  static Fields Of(const Object& object);

  bool Has(std::string_view name) const;

  int Int(std::string_view name) const;
  float Float(std::string_view name) const;
  bool Bool(std::string_view name) const;
  std::string String(std::string_view name) const;
  Vec2 Pair(std::string_view name) const;
  zandrel::Color Color(std::string_view name) const;
  zandrel::Sprite Sprite(std::string_view name) const;
  // The key of a template that exists, for Instantiate.
  std::string Template(std::string_view name) const;

  int Int(std::string_view name, int fallback) const { return Has(name) ? Int(name) : fallback; }
  float Float(std::string_view name, float fallback) const { return Has(name) ? Float(name) : fallback; }
  bool Bool(std::string_view name, bool fallback) const { return Has(name) ? Bool(name) : fallback; }

  // Arrays, written with spaces between their values.
  std::vector<int> Ints(std::string_view name) const;
  std::vector<float> Floats(std::string_view name) const;
  std::vector<std::string> Strings(std::string_view name) const;
  std::vector<zandrel::Color> Colors(std::string_view name) const;
  std::vector<zandrel::Sprite> Sprites(std::string_view name) const;

  // The <Item>s of <List name="...">.
  std::vector<Fields> List(std::string_view name) const;

 private:
  Value Value_(std::string_view name) const;

  std::shared_ptr<const Element> element_;
};

// Keeps an object's fields for Fields::Of.
struct FieldsHolder : Component {
  explicit FieldsHolder(Fields values) : Values(std::move(values)) {}

  Fields Values;
};

// The data asset content/data/<key>.xml.
Fields DataAsset(std::string_view key);
bool HasDataAsset(std::string_view key);

// A colour as templates write it: "gold", "gold/0.5", "#ff8800". Throws a TemplateError for an unknown one.
Color ThemeColor(std::string_view name);

}  // namespace zandrel
