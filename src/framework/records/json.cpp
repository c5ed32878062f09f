/*
 * Converts between JSON text and values that ValueRef describes at run time. ToJson and ReadJson
 * start a Writer or Reader at the root. It switches on the value's kind, and for compound kinds
 * the type's Visit or Add calls back with the parts, for which nested Writers or Readers are made.
 * Writers append to one shared string, while Readers walk a document that was parsed in full
 * beforehand. Reading changes the target as it goes, so a failure halfway leaves the earlier parts
 * changed.
 */
#include "framework/records/json.h"

#include <boost/json.hpp>
#include <charconv>
#include <cmath>

#include "framework/text/strings.h"

namespace zandrel {
namespace {

namespace json = boost::json;

// The parser refuses deeper nesting, which also limits how far the Readers recurse.
constexpr size_t kMaxDepth = 64;
constexpr size_t kIndentWidth = 4;
// Beyond this a double no longer tells neighbouring integers apart.
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

// Takes the next field off the source text of a RECORD line: "Rank" from "Rank, ..." and from "AsName(Rank), ...".
std::string_view TakeFieldName(const char*& names, const ValueRef& field) {
  const char* start = names;
  // A comma inside parentheses doesn't end the field. In "AsName(Rank), Name" the start moves
  // behind the parenthesis, the loop stops at the comma, and "Rank)" is later trimmed to "Rank".
  for (int depth = 0; *names != '\0' && (*names != ',' || depth > 0); ++names) {
    if (*names == '(') start = names + 1;
    depth += (*names == '(') - (*names == ')');
  }
  std::string_view name(start, names);
  if (*names == ',') ++names;
  // Checked after `names` has moved on, so that the next call starts at the next field even when
  // this one's source name isn't used.
  if (field.WireName != nullptr) return field.WireName;
  while (name.starts_with(' ')) name.remove_prefix(1);
  while (name.ends_with(' ') || name.ends_with(')')) name.remove_suffix(1);
  return name;
}

// Writes one value; the values inside it get writers of their own.
class Writer final : ValueVisitor {
 public:
  Writer(std::string& out, bool pretty, size_t depth, bool enumAsName)
      : out_(out), pretty_(pretty), depth_(depth), enumAsName_(enumAsName) {}

  void Write(const ValueRef& value) {
    kind_ = value.Type->Kind;
    switch (kind_) {
      case ValueKind::Bool:
        out_ += value.As<bool>() ? "true" : "false";
        return;
      case ValueKind::Signed:
      case ValueKind::Unsigned:
        return WriteInteger_(value);
      case ValueKind::Float:
        return WriteReal_(value.As<float>());
      case ValueKind::Double:
        return WriteReal_(value.As<double>());
      case ValueKind::Text:
        return WriteText_(value.As<std::string>());
      case ValueKind::TextForm:
      case ValueKind::Optional:
        // Visit calls VisitElement if there is a value. If it doesn't, isEmpty_ is still true and
        // null is written.
        value.Type->Visit(value.Address, *this);
        if (isEmpty_) out_ += "null";
        return;
      case ValueKind::List:
        return WriteParts_(value, '[', ']');
      case ValueKind::Record:
      case ValueKind::Map:
        return WriteParts_(value, '{', '}');
    }
  }

 private:
  void VisitFields(const char* names, std::initializer_list<ValueRef> fields) override {
    // Each field brings its own EnumAsName, which replaces this writer's setting; lists, maps and
    // optionals hand theirs on unchanged.
    for (const ValueRef& field : fields) WriteMember_(TakeFieldName(names, field), field, field.EnumAsName);
  }

  void VisitElement(ValueRef element) override {
    // An optional or a text form has no brackets, so its value gets no comma and stays at the same
    // depth. A list element goes one deeper.
    const bool inList = kind_ == ValueKind::List;
    if (inList) StartPart_();
    isEmpty_ = false;
    Writer(out_, pretty_, depth_ + inList, enumAsName_).Write(element);
  }

  void VisitEntry(ValueRef key, ValueRef value) override {
    // JSON keys are texts, so an integer key 7 becomes "7", or an enum key its name where names
    // are wanted.
    WriteMember_(key.Type->Kind == ValueKind::Text ? key.As<std::string>() : IntegerOrName_(key), value, enumAsName_);
  }

  void WriteParts_(const ValueRef& value, char open, char close) {
    out_ += open;
    value.Type->Visit(value.Address, *this);
    // Skipped for an empty container, which stays [] or {} in pretty output too.
    if (!isEmpty_) BreakLine_(depth_);
    out_ += close;
  }

  void WriteMember_(std::string_view name, const ValueRef& value, bool enumAsName) {
    StartPart_();
    WriteText_(name);
    out_ += pretty_ ? ": " : ":";
    Writer(out_, pretty_, depth_ + 1, enumAsName).Write(value);
  }

  void StartPart_() {
    // isEmpty_ turns false with the first part, so a comma precedes each later one and none
    // trails.
    if (!isEmpty_) out_ += ',';
    isEmpty_ = false;
    BreakLine_(depth_ + 1);
  }

  void BreakLine_(size_t depth) {
    if (pretty_) out_.append("\n").append(depth * kIndentWidth, ' ');
  }

  bool WritesName_(const ValueRef& value) const { return enumAsName_ && value.Type->Names != nullptr; }

  std::string IntegerOrName_(const ValueRef& value) const {
    return WritesName_(value) ? value.ToPlainText() : value.IntegerText();
  }

  void WriteInteger_(const ValueRef& value) {
    if (WritesName_(value)) return WriteText_(IntegerOrName_(value));
    out_ += value.IntegerText();
  }

  template <class Real>
  void WriteReal_(Real number) {
    if (!std::isfinite(number)) {
      out_ += "null";  // JSON has no spelling for these.
      return;
    }
    // to_chars writes the shortest digits that read back as the same Real: a float 0.1 stays 0.1.
    // A double needs at most 24 characters.
    char digits[32];
    out_.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
  }

  void WriteText_(std::string_view text) { out_ += json::serialize(json::string_view(text.data(), text.size())); }

  std::string& out_;
  bool pretty_;
  size_t depth_;
  bool enumAsName_;
  ValueKind kind_{};
  bool isEmpty_ = true;
};

// Reads one JSON value; the values inside it get readers of their own, which know their parent for error messages.
class Reader final : ValueVisitor {
 public:
  Reader(const json::value& source, const Reader* parent, std::string_view name)
      : source_(source), parent_(parent), name_(name) {}

  void Read(const ValueRef& target) {
    // A null below the root leaves the target with the value it has. At the root it is accepted
    // for an optional alone; a record, for one, goes on and fails with "expected an object".
    if (source_.is_null() && (parent_ != nullptr || target.Type->Kind == ValueKind::Optional)) return;
    switch (target.Type->Kind) {
      case ValueKind::Bool:
        target.As<bool>() = Expect_(source_.if_bool(), "true or false");
        return;
      case ValueKind::Signed:
      case ValueKind::Unsigned:
        return ReadInteger_(target);
      case ValueKind::Float:
        target.As<float>() = ReadFloat_();
        return;
      case ValueKind::Double:
        target.As<double>() = ReadDouble_();
        return;
      case ValueKind::Text:
        target.As<std::string>() = Expect_(source_.if_string(), "a text").subview();
        return;
      case ValueKind::TextForm:
        return ReadTextForm_(target);
      case ValueKind::Optional:
        // The optional's content is read from this same JSON value, not from a part of it.
        return Add_(target, source_);
      case ValueKind::List:
        return ReadList_(target);
      case ValueKind::Map:
        return ReadMap_(target);
      case ValueKind::Record:
        // Has to come before Visit, because VisitFields calls get_object, which requires an
        // object.
        Expect_(source_.if_object(), "an object");
        return target.Type->Visit(target.Address, *this);
    }
  }

 private:
  void VisitFields(const char* names, std::initializer_list<ValueRef> fields) override {
    for (const ValueRef& field : fields) {
      const std::string_view name = TakeFieldName(names, field);
      // A missing member leaves its field as it was, and members that no field names are ignored.
      if (const json::value* member = source_.get_object().if_contains(name)) Reader(*member, this, name).Read(field);
    }
  }

  void VisitElement(ValueRef element) override { Reader(*part_, this, {}).Read(element); }

  void VisitEntry(ValueRef key, ValueRef value) override {
    if (key.Type->Kind == ValueKind::Text) {
      key.As<std::string>() = partKey_;
    } else if (!key.TryParseInteger(partKey_)) {
      // The entry has no Reader yet, so the path in the message ends at the map.
      Fail_("integer keys");
    }
    Reader(*part_, this, partKey_).Read(value);
  }

  void Add_(const ValueRef& container, const json::value& part) {
    // Set before Add, which calls back into VisitElement or VisitEntry, where the new element is
    // read from part_.
    part_ = &part;
    container.Type->Add(container.Address, *this);
  }

  void ReadList_(const ValueRef& target) {
    const json::array& elements = Expect_(source_.if_array(), "an array");
    // Cleared after the type check, so a value of the wrong kind leaves the old elements alone. An
    // array replaces them rather than adding to them.
    target.Type->Clear(target.Address);
    for (const json::value& element : elements) Add_(target, element);
  }

  void ReadMap_(const ValueRef& target) {
    const json::object& entries = Expect_(source_.if_object(), "an object");
    target.Type->Clear(target.Address);
    for (const json::key_value_pair& entry : entries) {
      partKey_ = entry.key();
      Add_(target, entry.value());
    }
  }

  void ReadTextForm_(const ValueRef& target) {
    try {
      Add_(target, source_);
    } catch (const std::invalid_argument&) {
      // Turns the type's own exception into a JsonError that tells where in the document the text
      // stands.
      Fail_("a well-formed text");
    }
  }

  void ReadInteger_(const ValueRef& target) const {
    if (!StoreSource_(target)) Fail_("an integer in range");
  }

  // Integers may also come as whole doubles, and for types with names as text. TryStoreInteger has
  // the last word on whether a number fits the target.
  bool StoreSource_(const ValueRef& target) const {
    if (const int64_t* number = source_.if_int64()) return target.TryStoreInteger(*number);
    if (const uint64_t* number = source_.if_uint64()) return target.TryStoreInteger(*number);
    if (const double* number = source_.if_double()) {
      // 3.0 and 1e3 pass as 3 and 1000, while 2.5 fails. The limit also keeps the cast below
      // within int64_t.
      const bool isWhole = std::abs(*number) <= kLargestExactInteger && std::trunc(*number) == *number;
      return isWhole && target.TryStoreInteger(static_cast<int64_t>(*number));
    }
    return source_.is_string() && target.Type->Names != nullptr && target.TryParseInteger(source_.get_string());
  }

  double ReadDouble_() const {
    if (!source_.is_number()) Fail_("a number");
    const double number = source_.to_number<double>();
    if (!std::isfinite(number)) Fail_("a number in range");
    return number;
  }

  float ReadFloat_() const {
    // A number can fit a double and still be too large here: 1e39 becomes infinity and is refused.
    const auto number = static_cast<float>(ReadDouble_());
    if (!std::isfinite(number)) Fail_("a number in range");
    return number;
  }

  template <class T>
  const T& Expect_(const T* found, const char* expected) const {
    if (found == nullptr) Fail_(expected);
    return *found;
  }

  [[noreturn]] void Fail_(const char* expected) const {
    std::string path;
    // Walks from the innermost Reader to the root and puts each name in front. List elements have
    // no name, so a bad Rank in an element of Items is reported at $.Items.Rank.
    for (const Reader* reader = this; reader != nullptr; reader = reader->parent_) {
      if (!reader->name_.empty()) path.insert(0, "." + std::string(reader->name_));
    }
    throw JsonError("JSON: expected " + std::string(expected) + " at $" + path);
  }

  const json::value& source_;
  const Reader* parent_;
  std::string_view name_;
  const json::value* part_ = nullptr;  // What the container's new element is read from.
  std::string_view partKey_;
};

}  // namespace

std::string ToJson(ValueRef value, bool prettyPrint) {
  std::string out;
  Writer(out, prettyPrint, 0, value.EnumAsName).Write(value);
  return out;
}

void ReadJson(std::string_view text, ValueRef target) {
  // Declared before root, which allocates from it and therefore has to be destroyed first.
  json::monotonic_resource memory;
  json::parse_options options;
  options.max_depth = kMaxDepth;
  json::error_code error;
  const json::value root = json::parse(WithoutByteOrderMark(text), error, &memory, options);
  // Malformed text ends here, before the target is touched.
  if (error) throw JsonError("JSON: " + error.message());
  Reader(root, nullptr, {}).Read(target);
}

}  // namespace zandrel
