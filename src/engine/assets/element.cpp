/*
 * Parses XML into a plain Element tree and turns attribute texts into typed values. ParseXml
 * builds the tree through an XmlReader, which stamps elements and attributes with their file and
 * line. An AttributeReader then hands attributes out as Values, and these parse their text with
 * Arithmetic or a table of words. A Value fails through its Element, which throws a TemplateError
 * with the place. Values and readers point into the tree, so it must outlive them and stay
 * unchanged meanwhile.
 */
#include "engine/assets/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <set>

#include "engine/assets/library.h"
#include "engine/assets/templates.h"

namespace zandrel {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

// The set's nodes never move, so a view of a stored text stays valid however many are added.
std::string_view Intern(std::string_view text) {
  static std::set<std::string, std::less<>> texts;
  return *texts.emplace(text).first;
}

// An element is asked for each of its attributes by many names: most differ in their length or their first letter.
bool IsNamed(const Attribute& attribute, std::string_view name) {
  const std::string& own = attribute.Name;
  return own.size() == name.size() && (name.empty() || (own.front() == name.front() && own == name));
}

// Equal names give the same bit, so a clear bit proves a name absent, while a set one proves
// nothing. For "width": 5 * 7 + 119 * 3 + 104 = 496, and 496 % 64 = 48.
std::uint64_t LengthAndLettersBit(std::string_view name) {
  const std::size_t mix = name.empty() ? 0
                                       : name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 +
                                             static_cast<unsigned char>(name.back());
  return std::uint64_t{1} << (mix % 64);
}

class XmlReader {
 public:
  XmlReader(std::string_view xml, std::string_view fileName) : file_(Intern(fileName)) {
    // The search runs forward, so the offsets come out ascending, as LineAt's binary search needs
    // them.
    for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
      lineEnds_.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  int LineAt(ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin());
  }

  Element Read(const pugi::xml_node& node) const {
    Element element;
    element.Tag = node.name();
    element.Origin = {file_, LineAt(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      // The parser itself accepts a repeated attribute, and Find would see only the first.
      if (element.Find(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
      element.Attributes.push_back({attribute.name(), attribute.value(), element.Origin});
    }
    for (const pugi::xml_node& child : node.children()) {
      // Indentation does not get here: by default pugixml drops comments and text made only of
      // whitespace.
      if (child.type() != pugi::node_element) element.Fail("loose text; words go in a 'text' or 'key' attribute");
      element.Children.push_back(Read(child));
    }
    return element;
  }

 private:
  std::string_view file_;
  std::vector<ptrdiff_t> lineEnds_;
};

// Evaluates + - * / and brackets. Malformed text gives a value that is not finite.
class Arithmetic {
 public:
  // Text left over makes the whole result NAN, so "2 + 3" fails at its first space while "2*(3+1)"
  // gives 8.
  static double Evaluate(std::string_view text) {
    Arithmetic parser(text);
    const double value = parser.Sum_();
    return parser.rest_.empty() ? value : NAN;
  }

 private:
  explicit Arithmetic(std::string_view text) : rest_(text) {}

  bool Skip_(char symbol) {
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // The signs are not skipped here, because Factor_ takes them as part of the number: "4-2-1" adds
  // 4, -2 and -1 and gives 1.
  double Sum_() {
    double value = Product_();
    while (rest_.starts_with('+') || rest_.starts_with('-')) value += Product_();
    return value;
  }

  double Product_() {
    for (double value = Factor_();;) {
      if (Skip_('*')) {
        value *= Factor_();
      } else if (Skip_('/')) {
        value /= Factor_();
      } else {
        return value;
      }
    }
  }

  double Factor_() {
    if (Skip_('+')) return Factor_();
    if (Skip_('-')) return -Factor_();
    if (Skip_('(')) {
      const double value = Sum_();
      return Skip_(')') ? value : NAN;
    }
    // When from_chars fails it leaves `value` alone, so NAN stays and spreads through the sums
    // around it.
    double value = NAN;
    const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
    rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
    return value;
  }

  std::string_view rest_;
};

}  // namespace

const Attribute* Element::Find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(Attributes, [name](const Attribute& attribute) { return IsNamed(attribute, name); });
  return found == Attributes.end() ? nullptr : &*found;
}

const std::string& Element::Get(std::string_view name) const {
  static const std::string kNone;
  const Attribute* attribute = Find(name);
  return attribute ? attribute->Value : kNone;
}

// Taking the old one first keeps names unique; a replaced attribute moves to the end.
void Element::Set(Attribute attribute) {
  Take(attribute.Name);
  Attributes.push_back(std::move(attribute));
}

std::optional<Attribute> Element::Take(std::string_view name) {
  const auto found =
      std::ranges::find_if(Attributes, [name](const Attribute& attribute) { return IsNamed(attribute, name); });
  if (found == Attributes.end()) return std::nullopt;
  Attribute attribute = std::move(*found);
  Attributes.erase(found);
  return attribute;
}

bool Element::IsData() const {
  constexpr std::string_view kTags[] = {"Data", "Fields", "List", "Item", "Clip", "Track", "Key"};
  return std::ranges::find(kTags, Tag) != std::end(kTags);
}

void Element::Fail(std::string_view problem, const Attribute* attribute) const {
  const std::string widget = Find("name") ? fmt::format("{} name=\"{}\"", Tag, Get("name")) : Tag;
  std::string message = fmt::format("{}:{}: <{}>: {}", Origin.File, Origin.Line, widget, problem);
  // After merging, an attribute can come from a style or from a template's user, so its own place
  // is added when it differs from the element's.
  if (attribute && (attribute->Origin.File != Origin.File || attribute->Origin.Line != Origin.Line)) {
    message += fmt::format(" (set at {}:{})", attribute->Origin.File, attribute->Origin.Line);
  }
  throw TemplateError(message);
}

Element ParseXml(std::string_view xml, std::string_view fileName) {
  const XmlReader reader(xml, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result)
    throw TemplateError(fmt::format("{}:{}: {}", fileName, reader.LineAt(result.offset), result.description()));
  if (const pugi::xml_node second = document.document_element().next_sibling()) {
    reader.Read(second).Fail("a file has only one root element");
  }
  return reader.Read(document.document_element());
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSpaces); start != std::string_view::npos;) {
    // At the last word `end` may be npos: substr then stops at the end of the text, and the next
    // search from npos finds nothing, which ends the loop.
    const size_t end = text.find_first_of(kSpaces, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpaces, end);
  }
  return words;
}

float Value::Float() const {
  const auto value = static_cast<float>(Arithmetic::Evaluate(text_));
  if (!std::isfinite(value)) Fail("expected a number");
  return value;
}

int Value::Int() const {
  const double value = Arithmetic::Evaluate(text_);
  // NAN differs from itself, so malformed text fails the first test; infinity passes it and fails
  // the second.
  if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) Fail("expected a whole number");
  return static_cast<int>(value);
}

bool Value::Bool() const { return OneOf<bool>({{"true", true}, {"false", false}}); }

Vec2 Value::Pair() const {
  const std::vector<Value> words = Words();
  if (words.empty() || words.size() > 2) Fail("expected one or two numbers");
  // With one word, front and back are the same, so "8" gives {8, 8}.
  return {words.front().Float(), words.back().Float()};
}

Edges Value::Insets() const {
  const std::vector<Value> words = Words();
  if (words.empty() || words.size() > 4) Fail("expected one to four numbers");
  const float top = words[0].Float();
  const float right = words.size() > 1 ? words[1].Float() : top;
  // Clockwise from the top; a missing bottom copies the top and a missing left copies the right.
  // "4 8" gives 4, 8, 4, 8, and "1 2 3" has left 2.
  return {top, right, words.size() > 2 ? words[2].Float() : top, words.size() > 3 ? words[3].Float() : right};
}

Color Value::Color() const {
  const std::optional<zandrel::Color> color = Library::Get().FindColor(text_);
  if (!color) Fail("expected a colour of the theme, #rrggbb or #rrggbbaa");
  return *color;
}

Vec2 Value::Point() const {
  // Digits, signs, dots and brackets sort before 'a' in ASCII, so numbers go to Pair, as does an
  // empty text, which fails there.
  if (text_.empty() || text_[0] < 'a') return Pair();
  return OneOf<Vec2>({{"center", {0.5f, 0.5f}},
                      {"top", {0.5f, 1}},
                      {"bottom", {0.5f, 0}},
                      {"left", {0, 0.5f}},
                      {"right", {1, 0.5f}},
                      {"top-left", {0, 1}},
                      {"top-right", {1, 1}},
                      {"bottom-left", {0, 0}},
                      {"bottom-right", {1, 0}}});
}

std::vector<Value> Value::Words() const {
  std::vector<Value> values;
  for (std::string& word : SplitWords(text_)) values.push_back(WithText(std::move(word)));
  return values;
}

void Value::Fail(std::string_view problem) const {
  // Quotes the whole attribute even when this Value is one word of it.
  element_->Fail(fmt::format("{}=\"{}\": {}", attribute_->Name, attribute_->Value, problem), attribute_);
}

AttributeReader::AttributeReader(const Element& element) : element_(element), isRead_(element.Attributes.size()) {
  for (const Attribute& attribute : element.Attributes) lengthsAndLetters_ |= LengthAndLettersBit(attribute.Name);
}

std::optional<Value> AttributeReader::operator[](std::string_view name) {
  // Noted even when the attribute is absent, so that RejectUnread can list what the element takes.
  known_.push_back(name);
  if (!(lengthsAndLetters_ & LengthAndLettersBit(name))) return std::nullopt;
  const Attribute* attribute = element_.Find(name);
  if (!attribute) return std::nullopt;
  const auto index = static_cast<size_t>(attribute - element_.Attributes.data());
  if (index >= isRead_.size()) isRead_.resize(element_.Attributes.size());
  isRead_[index] = true;
  return Value(element_, *attribute);
}

Value AttributeReader::Required(std::string_view name) {
  std::optional<Value> value = (*this)[name];
  if (!value) element_.Fail(fmt::format("'{}' is missing", name));
  return std::move(*value);
}

// Call it after the last name has been asked for; an attribute still to be asked for would be
// reported as unknown.
void AttributeReader::RejectUnread() const {
  for (size_t i = 0; i < element_.Attributes.size(); ++i) {
    if (i < isRead_.size() && isRead_[i]) continue;
    std::vector<std::string_view> names;
    for (const std::string_view name : known_) {
      if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    const Attribute& attribute = element_.Attributes[i];
    element_.Fail(fmt::format("unknown attribute '{}'; here it takes: {}", attribute.Name, fmt::join(names, " ")),
                  &attribute);
  }
}

}  // namespace zandrel
