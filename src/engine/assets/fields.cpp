/*
 * Gives typed access to attributes, lists and whole data assets written in XML. A Fields shares
 * ownership of an element; single values and lists of words are read through Value_, whose Value
 * fails with the attribute's place. List hands out further Fields for its items, and DataAsset
 * expands an asset's tree once and keeps it for later calls.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/element.h"
#include "engine/assets/expansion.h"
#include "engine/assets/library.h"
#include "engine/assets/templates.h"
#include "engine/assets/widget_readers.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

// std::invoke lets `read` be a member such as &Value::Int or a plain function such as ReadSprite.
// A text without words gives an empty vector.
template <typename Read>
auto ReadEach(const Value& value, Read read) {
  std::vector<std::decay_t<std::invoke_result_t<Read, const Value&>>> values;
  for (const Value& word : value.Words()) values.push_back(std::invoke(read, word));
  return values;
}

// The last of that name, so that the user of a template can replace a list.
const Element* FindList(const Element& fields, std::string_view name) {
  const Element* list = nullptr;
  for (const Element& child : fields.Children) {
    if (child.Tag == "List" && child.Get("name") == name) list = &child;
  }
  return list;
}

}  // namespace

Fields Fields::Of(const Object& object) {
  if (const auto* holder = object.Get<FieldsHolder>()) return holder->Values;
  // An object without fields gets an empty element named after its path, so that a failed reading
  // names the object.
  Element none{"Fields", {}, {}, {}};
  none.Set({"name", object.Path(), {}});
  return Fields(std::make_shared<Element>(std::move(none)));
}

bool Fields::Has(std::string_view name) const {
  return element_ && (element_->Find(name) || FindList(*element_, name));
}

Value Fields::Value_(std::string_view name) const {
  if (!element_) throw TemplateError(fmt::format("There is no field '{}'", name));
  // The reader ends here, but the Value points only to the element and its attribute, which
  // element_ keeps alive.
  return AttributeReader(*element_).Required(name);
}

int Fields::Int(std::string_view name) const { return Value_(name).Int(); }
float Fields::Float(std::string_view name) const { return Value_(name).Float(); }
bool Fields::Bool(std::string_view name) const { return Value_(name).Bool(); }
std::string Fields::String(std::string_view name) const { return Value_(name).String(); }
Vec2 Fields::Pair(std::string_view name) const { return Value_(name).Pair(); }
Color Fields::Color(std::string_view name) const { return Value_(name).Color(); }
Sprite Fields::Sprite(std::string_view name) const { return ReadSprite(Value_(name)); }

std::string Fields::Template(std::string_view name) const {
  const Value key = Value_(name);
  // Checked on reading, so that a wrong key fails at its attribute and not later, where the
  // template is used.
  if (!HasTemplate(key.String())) key.Fail("there is no such template");
  return key.String();
}

std::vector<int> Fields::Ints(std::string_view name) const { return ReadEach(Value_(name), &Value::Int); }
std::vector<float> Fields::Floats(std::string_view name) const { return ReadEach(Value_(name), &Value::Float); }
std::vector<std::string> Fields::Strings(std::string_view name) const { return SplitWords(String(name)); }
std::vector<Color> Fields::Colors(std::string_view name) const { return ReadEach(Value_(name), &Value::Color); }
std::vector<Sprite> Fields::Sprites(std::string_view name) const { return ReadEach(Value_(name), ReadSprite); }

std::vector<Fields> Fields::List(std::string_view name) const {
  if (!element_) throw TemplateError(fmt::format("There is no list '{}'", name));
  const Element* list = FindList(*element_, name);
  // A missing list fails; one without items gives an empty vector.
  if (!list) element_->Fail(fmt::format("there is no list '{}'", name));
  std::vector<Fields> items;
  for (const Element& item : list->Children) {
    if (item.Tag != "Item") item.Fail("a list holds only <Item>");
    // Points to the item but shares ownership of the whole tree, so an item's Fields may outlive
    // the one it came from.
    items.emplace_back(std::shared_ptr<const Element>(element_, &item));
  }
  return items;
}

Fields DataAsset(std::string_view key) {
  static std::map<std::string, Fields, std::less<>> assets;
  if (const auto found = assets.find(key); found != assets.end()) return found->second;
  const Element* root = Library::Get().Data().Find(key);
  if (!root) throw TemplateError(fmt::format("There is no data asset '{}'", key));
  if (root->Tag != "Data") root->Fail("expected <Data>");
  // Expand throws before anything is stored, so an asset that failed is tried again at the next
  // call.
  return assets.emplace(key, Fields(std::make_shared<Element>(Expand(*root)))).first->second;
}

bool HasDataAsset(std::string_view key) { return Library::Get().Data().Has(key); }

Color ThemeColor(std::string_view name) {
  const std::optional<Color> color = Library::Get().FindColor(name);
  // There is no element to fail through here, so the message has the name but no place.
  if (!color) throw TemplateError(fmt::format("The theme has no colour '{}'", name));
  return *color;
}

}  // namespace zandrel
