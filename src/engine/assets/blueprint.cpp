/*
 * Turns an expanded element tree into a tree of Blueprints, each holding a placement, children and
 * a list of build steps, and makes objects from it. Attributes are read and checked once, in the
 * constructor; Instantiate then applies the results without reading them again. BlueprintOf keeps
 * finished trees by template key, while InstantiateXml builds one for a single use. Views named in
 * a template come from a registry that RegisterComponent fills, so a view must be registered
 * before a template that names it is first read.
 */
#include "engine/assets/blueprint.h"

#include <fmt/format.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/assets/clip_reader.h"
#include "engine/assets/element.h"
#include "engine/assets/expansion.h"
#include "engine/assets/fields.h"
#include "engine/assets/library.h"
#include "engine/assets/templates.h"
#include "engine/assets/widget_readers.h"
#include "engine/input/input_handler.h"
#include "engine/input/modal.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

// As a local static the map is made on the first call, so registering works even while other
// globals are still being initialised.
std::map<std::string, void (*)(Object&), std::less<>>& ComponentRegistry() {
  static std::map<std::string, void (*)(Object&), std::less<>> registry;
  return registry;
}

// All <Fields> and <List> children as one element, or null if there are none.
std::shared_ptr<const Element> GatherFields(const Element& widget) {
  auto fields = std::make_shared<Element>(Element{"Fields", {}, {}, widget.Origin});
  for (const Element& child : widget.Children) {
    // A List is kept whole as a child, while a Fields is dissolved: its attributes and children
    // join the gathered element.
    if (child.Tag == "List") fields->Children.push_back(child);
    if (child.Tag != "Fields") continue;
    for (const Attribute& attribute : child.Attributes) fields->Set(attribute);
    fields->Children.insert(fields->Children.end(), child.Children.begin(), child.Children.end());
  }
  return fields->Attributes.empty() && fields->Children.empty() ? nullptr : fields;
}

}  // namespace

// Steps run in the order they are pushed here, so views come last and find the fields and the
// animator already added. RejectUnread must follow the readers, or it would refuse attributes they
// have yet to ask for. Children are moved out at the very end because ReadAnimator_ still searches
// them for clips and targets.
Blueprint::Blueprint(Element element, const Surroundings& parent) {
  AddImpliedParts(element);
  AttributeReader attributes(element);
  steps_.push_back(ReadWidget(attributes));
  placement_ = ReadPlacement(attributes, parent);
  ReadObjectAttributes_(attributes);
  if (const auto fields = GatherFields(element)) {
    steps_.push_back([fields](Object& object) { object.Add<FieldsHolder>(Fields(fields)); });
  }
  ReadAnimator_(attributes);
  ReadViews_(attributes);
  attributes.RejectUnread();
  for (Element& child : element.Children) {
    if (!child.IsData()) children_.emplace_back(std::move(child), placement_.ForChildren());
  }
}

void Blueprint::ReadObjectAttributes_(AttributeReader& attributes) {
  const auto set = [this](auto setter, auto value) {
    steps_.push_back([setter, value](Object& object) { (object.*setter)(value); });
  };
  if (const auto name = attributes["name"]) name_ = name->String();
  if (const auto active = attributes["active"]) isActive_ = active->Bool();
  if (const auto alpha = attributes["alpha"]) set(&Object::SetAlpha, alpha->Float());
  if (const auto greyed = attributes["greyed"]) set(&Object::SetGreyed, greyed->Bool());
  if (const auto clip = attributes["clip"]) set(&Object::SetClipsChildren, clip->Bool());
  if (const auto touchable = attributes["touchable"]) set(&Object::SetTouchable, touchable->Bool());
  if (const auto blocks = attributes["blocks"]; blocks && blocks->Bool()) {
    steps_.push_back([](Object& object) { object.GetOrAdd<PointerListener>(); });
  }
  if (const auto modal = attributes["modal"]; modal && modal->Bool()) {
    steps_.push_back([](Object& object) { object.GetOrAdd<Modal>(); });
  }
  if (const auto order = attributes["sortingOrder"]) {
    steps_.push_back([order = order->Int()](Object& object) { object.Add<Canvas>().SetSortingOrder(order); });
  }
}

void Blueprint::ReadAnimator_(AttributeReader& attributes) {
  auto states = std::make_shared<const ClipList>(ReadStates(attributes));
  const std::optional<Value> enter = attributes["enter"];
  const std::string enterState = enter ? enter->String() : "";
  if (states->empty() && enterState.empty()) return;
  // A throwaway Animator answers whether the state exists, so a wrong name fails while reading and
  // not at each instance.
  if (!enterState.empty() && !Animator(states, "").HasState(enterState)) enter->Fail("no such state or shared clip");
  steps_.push_back([states, enterState](Object& object) { object.Add<Animator>(states, enterState); });
}

void Blueprint::ReadViews_(AttributeReader& attributes) {
  const std::optional<Value> views = attributes["view"];
  if (!views) return;
  std::vector<std::string> attached;
  for (const std::string& name : SplitWords(views->String())) {
    const auto found = ComponentRegistry().find(name);
    if (found == ComponentRegistry().end()) views->Fail(fmt::format("no view is registered as '{}'", name));
    // A repeated name attaches once: "A B A" gives A, then B.
    if (std::ranges::find(attached, name) != attached.end()) continue;
    attached.push_back(name);
    steps_.emplace_back(found->second);
  }
}

Object& Blueprint::Instantiate(Object* parent, std::string_view unnamed) const {
  std::string name(name_.empty() ? unnamed : name_);
  Object& root = parent ? parent->CreateChild(std::move(name)) : Object::Create(std::move(name));
  // The root stays inactive until its whole tree is built, and only then takes the template's own
  // setting.
  root.SetActive(false);
  Build_(root);
  root.SetActive(isActive_);
  return root;
}

// The recursion finishes each child, steps included, before this object's own steps run, so the
// root's steps come last.
void Blueprint::Build_(Object& object) const {
  placement_.ApplyTo(object.Rect());
  if (placement_.Layout) object.Add<Layout>(*placement_.Layout);
  for (const Blueprint& blueprint : children_) {
    Object& child = object.CreateChild(blueprint.name_);
    child.SetActive(blueprint.isActive_);
    blueprint.Build_(child);
  }
  for (const BuildStep& step : steps_) step(object);
}

const Blueprint& BlueprintOf(std::string_view key) {
  static std::map<std::string, Blueprint, std::less<>> blueprints;
  if (const auto found = blueprints.find(key); found != blueprints.end()) return found->second;
  const Element* root = Library::Get().Templates().Find(key);
  if (!root) throw TemplateError(fmt::format("There is no template '{}'", key));
  // The Blueprint is complete before it enters the map, so one that throws leaves no entry and the
  // next call tries again. Map nodes don't move, so returned references outlast later insertions.
  return blueprints.emplace(key, Blueprint(Expand(*root))).first->second;
}

Object& Instantiate(std::string_view key, Object* parent) {
  // "ui/shop/Row" gives "Row"; without a slash rfind answers npos, npos + 1 wraps to 0 and the
  // whole key is the name.
  return BlueprintOf(key).Instantiate(parent, key.substr(key.rfind('/') + 1));
}

Object& InstantiateXml(std::string_view xml, Object* parent) {
  return Blueprint(Expand(ParseXml(xml, "inline"))).Instantiate(parent, "inline");
}

bool HasTemplate(std::string_view key) { return Library::Get().Templates().Has(key); }
std::vector<std::string> TemplateKeys() { return Library::Get().Templates().Keys(); }
void AddTemplateFolder(const std::string& folder) { Library::Get().AddFolder(folder); }

bool RegisterComponent(std::string_view name, void (*attach)(Object&)) {
  if (!ComponentRegistry().emplace(name, attach).second)
    throw std::logic_error(fmt::format("Two views are named {}", name));
  return true;
}

}  // namespace zandrel
