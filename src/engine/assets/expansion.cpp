/*
 * Turns a template's tree into the final tree of widgets by recursion. ExpandTemplate binds the
 * user's attributes to parameters, expands the children in that scope and hands the root to
 * ExpandWidget, which follows a <Use> into its template or merges styles. Adopt then puts the
 * user's children, already expanded in the scope where they were written, into the parts and the
 * slot of the result. Attributes merge in layers through Overlay. Overrides are marked as used
 * through the pointer in Scope, so their vector must outlive the calls that see the scope.
 */
#include "engine/assets/expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "engine/assets/library.h"

namespace zandrel {
namespace {

// Deeper than any real screen: only a style or a template that includes itself gets here.
constexpr int kMaxDepth = 64;

// "part.attribute" on the user of a style or a template.
struct Override {
  // The text before the first dot: "icon.label.color" has the part "icon" and the setting
  // "label.color", which then acts as an override inside that part.
  std::string Part;
  Attribute Setting;
  bool IsUsed = false;
};

// What the elements written in one template or style can see.
struct Scope {
  // A key with an empty optional is a declared parameter without a value, and attributes that
  // mention it are dropped; a key that is not there is an error.
  std::map<std::string, std::optional<std::string>, std::less<>> Variables;
  std::vector<Override>* Overrides = nullptr;
  int Depth = 0;
};

bool IsNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The attribute's value with its variables filled in; none if it mentions one that has no value.
std::optional<std::string> Substitute(const Element& element, const Attribute& attribute, const Scope& scope) {
  // Filled-in text goes straight to the result and is not searched again. With n = 3, "row${n}b"
  // gives "row3b", "row$nb" asks for `nb`, and "$$n" gives "$n".
  std::string result;
  std::string_view rest = attribute.Value;
  for (size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
    result += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    if (rest.starts_with('$')) {
      result += '$';
      rest.remove_prefix(1);
      continue;
    }
    const bool isBraced = rest.starts_with('{');
    if (isBraced) rest.remove_prefix(1);
    const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNameCharacter));
    rest.remove_prefix(name.size());
    if (isBraced && rest.starts_with('}')) rest.remove_prefix(1);
    const auto variable = scope.Variables.find(name);
    if (variable == scope.Variables.end()) element.Fail(fmt::format("unknown parameter '${}'", name), &attribute);
    if (!variable->second) return std::nullopt;
    result += *variable->second;
  }
  return result.append(rest);
}

bool Holds(const std::optional<std::string>& condition) {
  if (!condition) return false;
  // Variables are already filled in: with kind = small, "$kind=big" arrives as "small=big" and
  // does not hold. Without '=', only an empty text and "false" do not hold, so "0" does.
  const size_t equals = condition->find('=');
  if (equals != std::string::npos) return condition->substr(0, equals) == condition->substr(equals + 1);
  return !condition->empty() && *condition != "false";
}

// A parameter without a value makes Holds false, so `if` leaves the element out and `unless` keeps
// it.
bool IsWanted(const Element& element, const Scope& scope) {
  const Attribute* required = element.Find("if");
  const Attribute* excluded = element.Find("unless");
  return (!required || Holds(Substitute(element, *required, scope))) &&
         !(excluded && Holds(Substitute(element, *excluded, scope)));
}

// An earlier layer's placement must not mix with a later one's: a style's `fill` gives way to the element's `width`.
void DropOverruledPlacement(Element& lower, const Element& upper) {
  struct Axis {
    std::string_view Start, End, Offset, Size;
  };
  constexpr std::array<Axis, 2> kAxes = {{{"left", "right", "x", "width"}, {"bottom", "top", "y", "height"}}};
  // Over a lower layer with left and right, an upper left="10" replaces just that edge and the
  // widget stays stretched, while an upper width="200" removes both edges. Both layers must have
  // `size` and `fill` spelt out already, since those names are not looked at here.
  for (const Axis& axis : kAxes) {
    const bool hasEdge = upper.Find(axis.Start) || upper.Find(axis.End);
    const bool wasStretched = lower.Find(axis.Start) && lower.Find(axis.End);
    const bool movesOneEdge = wasStretched && hasEdge && !upper.Find(axis.Size);
    if (movesOneEdge) continue;
    if (hasEdge || upper.Find(axis.Offset) || upper.Find("anchor") || (wasStretched && upper.Find(axis.Size))) {
      lower.Take(axis.Start);
      lower.Take(axis.End);
    }
    if (hasEdge) lower.Take(axis.Offset);
    if (upper.Find(axis.Start) && upper.Find(axis.End)) lower.Take(axis.Size);
  }
}

// A paint is a pair of colours, so a later layer's paint or colour replaces an earlier layer's other form.
void DropOverruledColors(Element& lower, const Element& upper) {
  constexpr std::pair<const char*, std::string_view> kForms[] = {{"paint", "color"}, {"borderPaint", "borderColor"}};
  for (const auto& [paint, color] : kForms) {
    if (upper.Find(color)) lower.Take(paint);
    if (!upper.Find(paint)) continue;
    lower.Take(color);
    lower.Take(std::string(color) + "2");
  }
}

// Spells `size` and `fill` out, so that layers merge edge by edge.
void SpellOutShorthands(Element& element) {
  // An attribute written out beside the shorthand wins: size="40" with width="10" gives 10 by 40.
  // The shorthand's place goes along for error messages.
  const auto preset = [&element](const char* name, std::string value, const Attribute& shorthand) {
    if (!element.Find(name)) element.Set({name, std::move(value), shorthand.Origin});
  };
  if (const std::optional<Attribute> size = element.Take("size")) {
    const std::vector<std::string> words = SplitWords(size->Value);
    if (words.empty() || words.size() > 2) Value(element, *size).Fail("expected a width and a height");
    preset("width", words.front(), *size);
    preset("height", words.back(), *size);
  }
  // "false" sets no edges and "true" sets all four to 0; fill="8 16" gives top and bottom 8, right
  // and left 16.
  if (const std::optional<Attribute> fill = element.Take("fill"); fill && fill->Value != "false") {
    const Edges insets = fill->Value == "true" ? Edges{} : Value(element, *fill).Insets();
    preset("top", fmt::to_string(insets.Top), *fill);
    preset("right", fmt::to_string(insets.Right), *fill);
    preset("bottom", fmt::to_string(insets.Bottom), *fill);
    preset("left", fmt::to_string(insets.Left), *fill);
  }
}

// Lays the attributes of `upper` over those of `lower`. Views and clips add up; everything else is replaced.
void Overlay(Element& lower, Element upper) {
  // Set replaces one name at a time, so what contradicts the upper layer must be dropped from the
  // lower one first, and that needs the shorthands spelt out. `lower` must come in spelt out.
  SpellOutShorthands(upper);
  DropOverruledPlacement(lower, upper);
  DropOverruledColors(lower, upper);
  for (Attribute& attribute : upper.Attributes) {
    if ((attribute.Name == "view" || attribute.Name == "clips") && lower.Find(attribute.Name)) {
      // The lower names come first, so that an upper clip can replace its namesake: "fade" under
      // "shake" becomes "fade shake".
      attribute.Value = lower.Get(attribute.Name) + " " + attribute.Value;
    }
    lower.Set(std::move(attribute));
  }
}

// The element without its children, its variables filled in.
Element Head(const Element& source, const Scope& scope) {
  Element head{source.Tag, {}, {}, source.Origin};
  for (const Attribute& attribute : source.Attributes) {
    if (attribute.Name == "if" || attribute.Name == "unless") continue;
    std::optional<std::string> value = Substitute(source, attribute, scope);
    if (value) head.Attributes.push_back({attribute.Name, std::move(*value), attribute.Origin});
  }
  return head;
}

// The nearest descendant that `matches`, and its parent.
template <typename Predicate>
std::pair<Element*, Element*> FindPart(Element& root, Predicate matches) {
  // Breadth first; the root itself is not tested, and data elements are passed over with all they
  // hold. The pointers returned hold only until a Children vector on the way to them changes.
  std::vector<Element*> queue = {&root};
  for (size_t next = 0; next < queue.size(); ++next) {
    Element* parent = queue[next];
    for (Element& child : parent->Children) {
      if (child.IsData()) continue;
      if (matches(child)) return {&child, parent};
      queue.push_back(&child);
    }
  }
  return {};
}

bool IsSlot(const Element& element) { return element.Tag == "Slot"; }

void RemoveSlots(Element& element) {
  std::erase_if(element.Children, IsSlot);
  for (Element& child : element.Children) RemoveSlots(child);
}

// Only a template's root and a base style leave their slot open for the next user.
enum class SlotUse { Fill, PassOn };

// Puts the user's children into the parts that `host` got from its styles or its template.
void Adopt(Element& host, std::vector<Element> children, SlotUse use) {
  std::vector<Element> plain;
  std::vector<Element> own;
  for (Element& child : children) {
    const std::optional<Attribute> into = child.Take("into");
    if (!into) {
      (child.IsData() ? own : plain).push_back(std::move(child));
      continue;
    }
    Element* part =
        FindPart(host, [&](const Element& candidate) { return candidate.Get("name") == into->Value; }).first;
    if (!part) Value(child, *into).Fail("there is no such part");
    part->Children.push_back(std::move(child));
  }
  // Looked up only now, because the push_back above may move the elements of the very vector that
  // holds the slot.
  const auto [slot, parent] = FindPart(host, IsSlot);
  std::vector<Element>& siblings = slot ? parent->Children : host.Children;
  auto place = slot ? siblings.begin() + (slot - siblings.data()) : siblings.end();
  Element brought{"", {}, std::move(plain), {}};
  // Inserting before a slot that stays keeps it open behind the new children: A, Slot, B with X
  // becomes A, X, Slot, B. Filling erases it and gives A, X, B. A slot among the brought children
  // replaces this one.
  if (slot && (use == SlotUse::Fill || FindPart(brought, IsSlot).first)) place = siblings.erase(place);
  siblings.insert(place, std::make_move_iterator(brought.Children.begin()),
                  std::make_move_iterator(brought.Children.end()));
  // Data belongs to the host itself, not to its slot, and goes last, where a later namesake can
  // win.
  std::ranges::move(own, std::back_inserter(host.Children));
}

// Moves the attributes of `user` that `definition` declares as parameters into `scope`.
void BindParameters(const Element& definition, Element& user, Scope& scope) {
  for (const Element& parameter : definition.Children) {
    if (parameter.Tag != "Param") continue;
    AttributeReader attributes(parameter);
    const std::string name = attributes.Required("name").String();
    const std::optional<Value> preset = attributes["default"];
    attributes.RejectUnread();
    // Creates the entry even when nothing sets it, so that Substitute can tell a parameter without
    // a value from an unknown name.
    std::optional<std::string>& variable = scope.Variables[name];
    if (std::optional<Attribute> given = user.Take(name)) {
      variable = std::move(given->Value);
    } else if (preset && !variable) {
      variable = preset->String();
    }
  }
}

std::vector<Override> TakeOverrides(Element& user) {
  std::vector<Override> overrides;
  std::erase_if(user.Attributes, [&overrides](const Attribute& attribute) {
    const size_t dot = attribute.Name.find('.');
    if (dot == std::string::npos) return false;
    overrides.push_back(
        {attribute.Name.substr(0, dot), {attribute.Name.substr(dot + 1), attribute.Value, attribute.Origin}});
    return true;
  });
  return overrides;
}

// Every part of that name takes the setting. This runs before ExpandWidget, so an override may
// also change the part's `style` or `template`.
Element ApplyOverrides(Element head, const Scope& scope) {
  if (!scope.Overrides) return head;
  Element settings{head.Tag, {}, {}, head.Origin};
  for (Override& override : *scope.Overrides) {
    if (override.Part != head.Get("name")) continue;
    override.IsUsed = true;
    settings.Set(override.Setting);
  }
  if (settings.Attributes.empty()) return head;
  SpellOutShorthands(head);
  Overlay(head, std::move(settings));
  return head;
}

// Weakest first, a base before what builds on it and each style once: "a b", both based on c,
// gives c, a, b. A style is added only after its base, so a circle of bases is caught by the depth
// alone.
void CollectStyles(const Element& user, const Attribute& names, std::vector<const Element*>& styles, int depth = 0) {
  if (depth > kMaxDepth) Value(user, names).Fail("the style is its own base");
  for (const std::string& name : SplitWords(names.Value)) {
    const Element* style = Library::Get().FindStyle(name);
    if (!style) Value(user, names).Fail(fmt::format("the theme has no style '{}'", name));
    if (const Attribute* base = style->Find("base")) CollectStyles(*style, *base, styles, depth + 1);
    if (std::ranges::find(styles, style) == styles.end()) styles.push_back(style);
  }
}

std::vector<Element> ExpandChildren(const Element& parent, const Scope& scope);
Element ExpandWidget(Element head, std::vector<Element> children, int depth, SlotUse use);

void RejectUnusedOverrides(const Element& user, const std::vector<Override>& overrides) {
  for (const Override& override : overrides) {
    if (!override.IsUsed) user.Fail(fmt::format("there is no part named '{}'", override.Part), &override.Setting);
  }
}

// An override of a part that a condition leaves out is no mistake.
void ExcuseOverrides(const Element& absent, const Scope& scope) {
  if (!scope.Overrides) return;
  for (Override& override : *scope.Overrides) override.IsUsed |= override.Part == absent.Get("name");
  for (const Element& child : absent.Children) ExcuseOverrides(child, scope);
}

// The element with the attributes and the parts of its styles.
Element ApplyStyles(Element head, int depth) {
  std::vector<const Element*> styles;
  if (const std::optional<Attribute> names = head.Take("style")) CollectStyles(head, *names, styles);

  // Parameters first: any layer may set them, and any layer's attributes may mention them.
  Element settings;
  for (const Element* style : styles) {
    for (const Attribute& attribute : style->Attributes) {
      // A value that mentions variables cannot set a parameter, since none is bound yet.
      if (attribute.Value.find('$') == std::string::npos) settings.Set(attribute);
    }
  }
  for (const Attribute& attribute : head.Attributes) settings.Set(attribute);
  Scope scope{.Variables = {}, .Depth = depth + 1};
  // From last to first, because BindParameters keeps a default that is already there: a style's
  // default thus beats that of its base.
  for (auto style = styles.rbegin(); style != styles.rend(); ++style) BindParameters(**style, settings, scope);

  Element result{head.Tag, {}, {}, head.Origin};
  const auto overlay = [&](Element layer) {
    for (const auto& variable : scope.Variables) layer.Take(variable.first);
    Overlay(result, std::move(layer));
  };
  for (const Element* style : styles) {
    Element layer = Head(*style, scope);
    // These two describe the style itself; its name would otherwise become the widget's.
    layer.Take("name");
    layer.Take("base");
    overlay(std::move(layer));
  }
  overlay(std::move(head));

  // Taken after merging, so a style's "icon.color" counts too and the element's own replaces it.
  std::vector<Override> overrides = TakeOverrides(result);
  scope.Overrides = &overrides;
  // In the same order as the attributes: PassOn leaves a base's slot open, and the next style's
  // children go into it.
  for (const Element* style : styles) Adopt(result, ExpandChildren(*style, scope), SlotUse::PassOn);
  RejectUnusedOverrides(result, overrides);
  return result;
}

// The template `root`, with the attributes that its user gives.
Element ExpandTemplate(const Element& root, Element user, int depth) {
  Scope scope{.Variables = {}, .Depth = depth + 1};
  BindParameters(root, user, scope);
  std::vector<Override> overrides = TakeOverrides(user);
  scope.Overrides = &overrides;
  // Must run before the leftovers are sorted out below, as it marks the overrides that found their
  // part.
  std::vector<Element> children = ExpandChildren(root, scope);

  Element head = Head(root, scope);
  if (head.IsData()) {
    head.Children = std::move(children);
    return head;
  }
  // What names no part of the template itself may be meant for the parts of its root's style.
  for (Override& override : overrides) {
    if (!override.IsUsed)
      user.Set({override.Part + "." + override.Setting.Name, override.Setting.Value, override.Setting.Origin});
  }
  if (!user.Attributes.empty()) {
    SpellOutShorthands(head);
    Overlay(head, std::move(user));
  }
  // The root may itself be a <Use> or have styles. Its slot stays open, because the ExpandWidget
  // call that led here still has to adopt the user's children.
  return ExpandWidget(std::move(head), std::move(children), depth + 1, SlotUse::PassOn);
}

Element ExpandWidget(Element head, std::vector<Element> children, int depth, SlotUse use) {
  // Each step into a template or a style raises the depth, so endless inclusion ends here instead
  // of exhausting the stack.
  if (depth > kMaxDepth) head.Fail("a template or a style includes itself");
  Element result;
  if (head.Tag == "Use") {
    const std::optional<Attribute> key = head.Take("template");
    if (!key) head.Fail("'template' is missing");
    const Element* root = Library::Get().Templates().Find(key->Value);
    if (!root) Value(head, *key).Fail("there is no such template");
    result = ExpandTemplate(*root, std::move(head), depth);
  } else {
    result = ApplyStyles(std::move(head), depth);
  }
  Adopt(result, std::move(children), use);
  return result;
}

void ExpandRepeat(const Element& repeat, const Scope& outer, std::vector<Element>& out) {
  const Element head = Head(repeat, outer);
  AttributeReader attributes(head);
  const std::optional<Value> each = attributes["each"];
  const std::optional<Value> alias = attributes["as"];
  const std::vector<std::string> items = each ? SplitWords(each->String()) : std::vector<std::string>();
  // `count` is asked for only without `each`, so giving both fails as an unknown attribute. An
  // empty `each` and a zero or negative count add nothing.
  const int count = each ? static_cast<int>(items.size()) : attributes.Required("count").Int();
  attributes.RejectUnread();

  // A copy keeps the loop's variables out of the surroundings, while the Overrides pointer is
  // shared, so used overrides are still marked.
  Scope scope = outer;
  for (int i = 0; i < count; ++i) {
    scope.Variables["i"] = std::to_string(i);
    scope.Variables["n"] = std::to_string(i + 1);
    if (each) scope.Variables["item"] = items[static_cast<size_t>(i)];
    // In a nested repeat the inner `i` and `item` hide the outer ones, which an alias keeps within
    // reach. With each="red blue" as="c", the first round has i = 0, n = 1 and c = red.
    if (alias) scope.Variables[alias->String()] = scope.Variables[each ? "item" : "i"];
    std::ranges::move(ExpandChildren(repeat, scope), std::back_inserter(out));
  }
}

std::vector<Element> ExpandChildren(const Element& parent, const Scope& scope) {
  std::vector<Element> out;
  for (const Element& child : parent.Children) {
    if (child.Tag == "Param") continue;
    if (!IsWanted(child, scope)) {
      ExcuseOverrides(child, scope);
    } else if (child.Tag == "Repeat") {
      ExpandRepeat(child, scope, out);
    } else if (child.IsData() || IsSlot(child)) {
      out.push_back(Head(child, scope));
      out.back().Children = ExpandChildren(child, scope);
    } else {
      // The children get this scope, not that of a template the widget uses: they see the
      // variables of the place where they are written.
      out.push_back(ExpandWidget(ApplyOverrides(Head(child, scope), scope), ExpandChildren(child, scope), scope.Depth,
                                 SlotUse::Fill));
    }
  }
  return out;
}

}  // namespace

Element Expand(const Element& root) {
  Element result = ExpandTemplate(root, {}, 0);
  // The root has no user to fill its slot, and PassOn has left it in the tree.
  RemoveSlots(result);
  return result;
}

}  // namespace zandrel
