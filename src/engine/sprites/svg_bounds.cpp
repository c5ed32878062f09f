#include "engine/sprites/svg_bounds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace zandrel {
namespace {

constexpr std::size_t kMostBytes = 1 << 20;  // The largest shipped picture has 24 KB.
constexpr int kMostElements = 10000;
constexpr int kMostDepth = 128;
constexpr int kMostNumbers = 50000;  // The most of any shipped picture is 4,502.
// In pixels from the picture's corner, however a point is reached: shipped pictures keep within 2.3 million by the
// same reckoning, and the rasteriser's squares of it stay far from a float's limit.
constexpr double kMostReach = 1 << 26;
// At about 30 µs each in the rasteriser.
constexpr double kMostDashes = 10000;
// A round join or cap takes more points the wider it is: 1,200 joins 2.4 million pixels wide took 1.8 s and 280 MB.
constexpr double kMostStrokePixels = 8192;
// The rasteriser's time goes with the edges that cross each row of pixels: a point of a path gives one edge, or about
// seven once stroked with round joins, and a dash about seven. 12,500 edges across 1,536 rows took 0.84 s, and 6,000
// stroked points 2.6 s.
constexpr double kMostEdgeRows = 5e7;
// How far a gradient's own transform, or its inverse, may stretch. The rasteriser inverts the transform in single
// precision and looks each pixel's colour up by its position among the stops: a transform that is nearly singular or
// stretches too far makes those positions infinite or not a number, and the look-up reads anywhere. No shipped
// gradient has a transform of its own.
constexpr double kMostGradientStretch = 1e6;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  // `inner` is applied first.
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  // How far a point within `extent` of the origin on both axes can end up from it.
  double Reach(double extent) const {
    return std::max(std::abs(a) + std::abs(c), std::abs(b) + std::abs(d)) * extent + std::max(std::abs(e), std::abs(f));
  }
};

// What a length's unit multiplies it by. The font's size and the viewport stand in for what they are relative to.
struct Units {
  double Percent = 1;
  double Em = 16;

  double Of(std::string_view unit) const {
    if (unit.starts_with('%')) return Percent;
    const std::string_view two = unit.substr(0, 2);
    if (two == "em" || two == "ex") return Em;
    if (two == "in") return 96;
    if (two == "cm") return 37.8;
    if (two == "mm") return 3.78;
    if (two == "pc") return 16;
    if (two == "pt") return 1.34;
    return 1;
  }
};

// The numbers of a value, each read as far as the grammar goes ("1.5.5" is 1.5 and .5, "1e26" is one), as the
// rasteriser reads them. Out of a double's range is infinite.
class Numbers {
 public:
  explicit Numbers(std::string_view text, const Units* units = nullptr) : text_(text), units_(units) {}

  // Skips what isn't a number.
  bool Next(double& value) {
    while (at_ < text_.size() && !StartsNumber_()) ++at_;
    return at_ < text_.size() && Read_(value);
  }
  // Only separators before it.
  bool NextInList(double& value) {
    SkipSeparators();
    return at_ < text_.size() && StartsNumber_() && Read_(value);
  }
  // A flag of an arc: a single 0 or 1, which may touch what follows.
  bool NextFlag(double& value, bool& touches) {
    SkipSeparators();
    if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return false;
    value = text_[at_++] - '0';
    touches =
        at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.' || text_[at_] == '-' || text_[at_] == '+');
    ++count_;
    return true;
  }
  void SkipSeparators() {
    while (at_ < text_.size() && (IsSpace(text_[at_]) || text_[at_] == ',')) ++at_;
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void Skip() { ++at_; }
  int Count() const { return count_; }

 private:
  bool StartsNumber_() const {
    const char c = text_[at_];
    const auto digitAt = [&](std::size_t i) { return i < text_.size() && IsDigit(text_[i]); };
    if (IsDigit(c)) return true;
    if (c == '.') return digitAt(at_ + 1);
    if (c == '-' || c == '+')
      return digitAt(at_ + 1) || (at_ + 1 < text_.size() && text_[at_ + 1] == '.' && digitAt(at_ + 2));
    return false;
  }

  bool Read_(double& value) {
    const std::size_t start = at_;
    if (text_[at_] == '-' || text_[at_] == '+') ++at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      std::size_t exponent = at_ + 1;
      if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
      if (exponent < text_.size() && IsDigit(text_[exponent])) {
        at_ = exponent;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
      }
    }
    const char* first = text_.data() + start + (text_[start] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text_.data() + at_, value);
    if (error == std::errc::result_out_of_range) {
      // Too small is as good as zero, but too large is infinite.
      const std::string_view digits = text_.substr(start, at_ - start);
      const std::size_t e = digits.find_first_of("eE");
      value = e != std::string_view::npos && digits[e + 1] == '-' ? 0 : HUGE_VAL;
    } else if (error != std::errc()) {
      value = HUGE_VAL;
    }
    if (units_) {
      std::size_t unit = at_;
      while (unit < text_.size() && (IsLetter(text_[unit]) || text_[unit] == '%')) ++unit;
      value *= units_->Of(text_.substr(at_, unit - at_));
    }
    ++count_;
    return true;
  }

  std::string_view text_;
  const Units* units_;
  std::size_t at_ = 0;
  int count_ = 0;
};

// How far a shape's points reach from its origin, and how long its outline can be, in its own units.
struct Extent {
  double Reach = 0;
  double Length = 0;
  int Numbers = 0;
};

// Every number counts towards both: whatever the rasteriser makes of them, it only adds them up.
Extent SumOf(std::string_view value, const Units& units) {
  Numbers numbers(value, &units);
  Extent extent;
  for (double number = 0; numbers.Next(number);) extent.Reach += std::abs(number);
  extent.Length = 2 * std::numbers::pi * extent.Reach;
  extent.Numbers = numbers.Count();
  return extent;
}

// A path followed point by point, control points and arcs too. Data that breaks the grammar, or flags that touch the
// next number (which the rasteriser may read as one), are reckoned as a sum.
Extent PathExtent(std::string_view data, const Units& units) {
  static constexpr std::string_view kCommands = "MmLlHhVvCcSsQqTtAaZz";
  static constexpr int kArguments[] = {2, 2, 2, 2, 1, 1, 1, 1, 6, 6, 4, 4, 4, 4, 2, 2, 7, 7, 0, 0};
  Numbers numbers(data);
  Extent extent;
  double x = 0, y = 0, startX = 0, startY = 0;
  double controlX = 0, controlY = 0;  // The last control point, which S and T reflect.
  const auto reach = [&](double px, double py) { extent.Reach = std::max({extent.Reach, std::abs(px), std::abs(py)}); };
  const auto lineTo = [&](double px, double py) {
    extent.Length += std::abs(px - x) + std::abs(py - y);
    x = px;
    y = py;
    reach(x, y);
  };
  char command = 0;
  for (numbers.SkipSeparators(); !numbers.AtEnd(); numbers.SkipSeparators()) {
    if (IsLetter(numbers.Peek())) {
      command = numbers.Peek();
      numbers.Skip();
      if (kCommands.find(command) == std::string_view::npos) return SumOf(data, units);
      if (command == 'Z' || command == 'z') lineTo(startX, startY);
      continue;
    }
    const std::size_t kind = kCommands.find(command);
    if (command == 0 || kArguments[kind] == 0) return SumOf(data, units);
    double value[7] = {};
    for (int i = 0; i < kArguments[kind]; ++i) {
      bool touches = false;
      const bool isFlag = (command == 'A' || command == 'a') && (i == 3 || i == 4);
      const bool isRead = isFlag ? numbers.NextFlag(value[i], touches) : numbers.NextInList(value[i]);
      if (!isRead || touches) return SumOf(data, units);
    }
    const bool relative = command >= 'a';
    const double baseX = relative ? x : 0, baseY = relative ? y : 0;
    switch (command) {
      case 'M':
      case 'm':
        x = startX = baseX + value[0];
        y = startY = baseY + value[1];
        reach(x, y);
        command = relative ? 'l' : 'L';
        break;
      case 'H':
      case 'h':
        lineTo(baseX + value[0], y);
        break;
      case 'V':
      case 'v':
        lineTo(x, baseY + value[0]);
        break;
      case 'A':
      case 'a': {
        // The arc stays within twice its radius of where it starts, once that radius is grown to span its ends.
        const double endX = baseX + value[5], endY = baseY + value[6];
        const double radius = std::max({std::abs(value[0]), std::abs(value[1]), std::hypot(endX - x, endY - y) / 2});
        reach(std::abs(x) + 2 * radius, std::abs(y) + 2 * radius);
        extent.Length += std::numbers::pi * radius;
        lineTo(endX, endY);
        break;
      }
      default: {  // Lines and curves: every point given, the last one where the pen goes.
        double nextControlX = x, nextControlY = y;
        if (const char upper = static_cast<char>(command & ~0x20); upper == 'S' || upper == 'T') {
          nextControlX = 2 * x - controlX;
          nextControlY = 2 * y - controlY;
          reach(nextControlX, nextControlY);
          extent.Length += std::abs(nextControlX - x) + std::abs(nextControlY - y);
        }
        for (int i = 0; i + 2 < kArguments[kind]; i += 2) {
          nextControlX = baseX + value[i];
          nextControlY = baseY + value[i + 1];
          reach(nextControlX, nextControlY);
          extent.Length += std::abs(nextControlX - x) + std::abs(nextControlY - y);
        }
        lineTo(baseX + value[kArguments[kind] - 2], baseY + value[kArguments[kind] - 1]);
        controlX = nextControlX;
        controlY = nextControlY;
        continue;
      }
    }
    controlX = x;
    controlY = y;
  }
  extent.Numbers = numbers.Count();
  return extent;
}

// Infinite, so out of bounds, where the list can't be read.
Matrix ReadTransform(std::string_view text) {
  Matrix result;
  constexpr Matrix kUnreadable{HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
    if (at == text.size()) return result;
    const std::size_t nameStart = at;
    while (at < text.size() && IsLetter(text[at])) ++at;
    const std::string_view name = text.substr(nameStart, at - nameStart);
    const std::size_t open = text.find('(', at);
    const std::size_t close = text.find(')', at);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return kUnreadable;
    for (std::size_t i = at; i < open; ++i) {
      if (!IsSpace(text[i])) return kUnreadable;
    }
    Numbers numbers(text.substr(open + 1, close - open - 1));
    std::vector<double> v;
    for (double number = 0; numbers.NextInList(number);) v.push_back(number);
    numbers.SkipSeparators();
    if (!numbers.AtEnd()) return kUnreadable;
    const std::size_t n = v.size();
    const double toRadians = std::numbers::pi / 180;
    Matrix step;
    if (name == "matrix" && n == 6) {
      step = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate" && (n == 1 || n == 2)) {
      step = {1, 0, 0, 1, v[0], n == 2 ? v[1] : 0};
    } else if (name == "scale" && (n == 1 || n == 2)) {
      step = {v[0], 0, 0, n == 2 ? v[1] : v[0], 0, 0};
    } else if (name == "rotate" && (n == 1 || n == 3)) {
      const double cos = std::cos(v[0] * toRadians), sin = std::sin(v[0] * toRadians);
      const double cx = n == 3 ? v[1] : 0, cy = n == 3 ? v[2] : 0;
      step = Matrix{1, 0, 0, 1, cx, cy} * Matrix{cos, sin, -sin, cos, 0, 0} * Matrix{1, 0, 0, 1, -cx, -cy};
    } else if (name == "skewX" && n == 1) {
      step = {1, 0, std::tan(v[0] * toRadians), 1, 0, 0};
    } else if (name == "skewY" && n == 1) {
      step = {1, std::tan(v[0] * toRadians), 0, 1, 0, 0};
    } else {
      return kUnreadable;
    }
    result = result * step;
    at = close + 1;
  }
}

bool IsGradient(std::string_view name) { return name == "linearGradient" || name == "radialGradient"; }

bool IsWellConditioned(const Matrix& m) {
  const double stretch = std::max(std::abs(m.a) + std::abs(m.c), std::abs(m.b) + std::abs(m.d));
  const double inverseStretch =
      std::max(std::abs(m.d) + std::abs(m.c), std::abs(m.b) + std::abs(m.a)) / std::abs(m.a * m.d - m.b * m.c);
  return stretch <= kMostGradientStretch && inverseStretch <= kMostGradientStretch && std::abs(m.e) <= kMostReach &&
         std::abs(m.f) <= kMostReach;
}

// A gradient's stops are its children, two at least: the rasteriser reads past the end of a single stop. As it gives a
// stop to whichever gradient was opened last before it, a stop anywhere else, or a gradient within a gradient, could
// leave one with a single stop, and is refused too.
bool EveryGradientHoldsItsStops(pugi::xml_document& document) {
  struct Walker : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
      const std::string_view name = node.name();
      if (name == "stop") return IsGradient(node.parent().name());
      if (!IsGradient(name)) return true;
      for (pugi::xml_node above = node.parent(); above; above = above.parent()) {
        if (IsGradient(above.name())) return false;
      }
      const auto stops = node.children("stop");
      return std::distance(stops.begin(), stops.end()) >= 2;
    }
  } walker;
  return document.traverse(walker);
}

// Names whose values are no lengths: identifiers, addresses, colours (whose hex digits aren't numbers) and fonts.
bool HoldsNoLengths(std::string_view name) {
  for (const std::string_view skipped :
       {"id", "class", "href", "xlink:href", "fill", "stroke", "color", "stop-color", "flood-color", "lighting-color",
        "font-family", "font", "version", "baseProfile", "xml:space", "preserveAspectRatio", "style"}) {
    if (name == skipped) return true;
  }
  return name.starts_with("xmlns");
}

// What an element adds to what it inherits.
struct Context {
  Matrix Transform;
  double DashPeriod = 0;  // Zero without dashes.
  double StrokeWidth = 1;
  bool IsStroked = false;
};

// One element's numbers, from its attributes and the declarations of its style alike.
class ElementReckoning {
 public:
  ElementReckoning(const Units& units, Context context) : units_(units), context_(context) {}

  void Add(std::string_view name, std::string_view value) {
    if (name == "style") return AddDeclarations(value);
    if (name == "stroke") {
      while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
      context_.IsStroked = !value.empty() && !value.starts_with("none");
    }
    if (HoldsNoLengths(name)) return;
    if (name == "transform" || name == "gradientTransform" || name == "patternTransform") {
      const Matrix own = ReadTransform(value);
      if (name == "gradientTransform" && !IsWellConditioned(own)) isDegenerate_ = true;
      context_.Transform = context_.Transform * own;
      ++numbers_;
      return;
    }
    const Extent extent = name == "d" ? PathExtent(value, units_) : SumOf(value, units_);
    numbers_ += extent.Numbers;
    if (name == "stroke-dasharray") {
      context_.DashPeriod = extent.Reach;
    } else if (name == "stroke-width") {
      context_.StrokeWidth = extent.Reach;
      others_ += extent.Reach;
    } else if (name == "d" || name == "points") {
      reach_ = std::max(reach_, extent.Reach);
      length_ += extent.Length;
      points_ += extent.Numbers / 2;
    } else {
      others_ += extent.Reach;
    }
  }

  // "name: value; ...", as in a style attribute or a rule of a style sheet.
  void AddDeclarations(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = std::min(text.find(';'), text.size());
      const std::string_view declaration = text.substr(0, end);
      if (const std::size_t colon = declaration.find(':'); colon != std::string_view::npos) {
        std::string_view name = declaration.substr(0, colon);
        while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        Add(name, declaration.substr(colon + 1));
      }
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }

  const Context& Inherited() const { return context_; }
  // A path's points, or the sum of every other length, which a rectangle or circle adds up to its corners.
  double Reach() const { return std::max(reach_, others_); }
  double Dashes() const {
    if (context_.DashPeriod <= 0) return 0;
    return (length_ + 2 * std::numbers::pi * others_) / context_.DashPeriod;
  }
  int NumberCount() const { return numbers_; }
  // A gradient's transform that its stops can't be placed by.
  bool IsDegenerate() const { return isDegenerate_; }
  // Edges that may cross every row: a rectangle or an ellipse is about twelve points.
  double Edges(std::string_view element) const {
    double shapes = element == "line" ? 2 : 0;
    if (element == "rect" || element == "circle" || element == "ellipse") shapes = 12;
    return (points_ + shapes) * (context_.IsStroked ? 7 : 1) + 7 * Dashes();
  }

 private:
  const Units& units_;
  Context context_;
  double reach_ = 0;
  double length_ = 0;
  double others_ = 0;
  int numbers_ = 0;
  int points_ = 0;
  bool isDegenerate_ = false;
};

// Its corner and size.
bool ReadViewBox(const pugi::xml_node& root, double (&box)[4]) {
  Numbers numbers(root.attribute("viewBox").value());
  return numbers.NextInList(box[0]) && numbers.NextInList(box[1]) && numbers.NextInList(box[2]) &&
         numbers.NextInList(box[3]);
}

Vec2 SizeOf(const pugi::xml_node& root) {
  double box[4] = {};
  if (!ReadViewBox(root, box)) box[2] = box[3] = 0;
  return {root.attribute("width").as_float(static_cast<float>(box[2])),
          root.attribute("height").as_float(static_cast<float>(box[3]))};
}

// The largest size that a font is given anywhere, in an attribute, a style or a style sheet, for lengths in em.
double LargestFont(std::string_view svg) {
  double largest = 16;
  constexpr std::string_view kName = "font-size";
  for (std::size_t at = svg.find(kName); at != std::string_view::npos; at = svg.find(kName, at + 1)) {
    double value = 0;
    Numbers after(svg.substr(at + kName.size(), 64));
    if (after.Next(value)) largest = std::max(largest, std::abs(value));
  }
  return largest;
}

// Constructs that two XML readers may see differently: what is checked here must be what the rasteriser reads.
bool IsPlain(const pugi::xml_node& node) {
  switch (node.type()) {
    case pugi::node_element:
      for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        if (value.find_first_of("&<>") != std::string_view::npos) return false;
      }
      return true;
    case pugi::node_pcdata:
    case pugi::node_declaration:
      return true;
    default:
      return false;
  }
}

}  // namespace

Vec2 BoundedSvgSize(std::string_view svg, int mostSide) {
  if (svg.size() > kMostBytes) return {};
  pugi::xml_document document;
  constexpr unsigned kOptions = pugi::parse_minimal | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration |
                                pugi::parse_doctype | pugi::parse_cdata;
  if (!document.load_buffer(svg.data(), svg.size(), kOptions)) return {};
  const pugi::xml_node root = document.child("svg");
  const Vec2 size = SizeOf(root);
  if (!(size.x >= 1 && size.y >= 1 && std::isfinite(size.x * size.y))) return {};

  // From the view box to pixels: the largest scale on either axis, and the box's corner.
  double box[4] = {0, 0, size.x, size.y};
  if (double read[4] = {}; ReadViewBox(root, read) && read[2] > 0 && read[3] > 0) {
    std::copy(std::begin(read), std::end(read), box);
  }
  const double longest = std::max(size.x, size.y);
  const double pixelsWide = std::max(1.0, std::ceil(mostSide * size.x / longest));
  const double pixelsHigh = std::max(1.0, std::ceil(mostSide * size.y / longest));
  const double scale = std::max(pixelsWide / box[2], pixelsHigh / box[3]);
  const double corner = std::max(std::abs(box[0]), std::abs(box[1]));

  const Units units{.Percent = std::max(box[2], box[3]) / 100, .Em = LargestFont(svg)};
  // A gradient's lengths are fractions of its shape's box, unless it says otherwise.
  Units fractions = units;
  fractions.Percent = 0.01;
  // A style sheet's rules may apply to any element: every declaration is taken as every element's.
  std::string sheet;
  for (const pugi::xpath_node& node : document.select_nodes("//*[local-name()='style']")) {
    for (const pugi::xml_node& text : node.node().children()) {
      if (text.type() == pugi::node_pcdata) sheet.append(text.value()).push_back(';');
    }
  }
  std::ranges::replace_if(
      sheet, [](char c) { return c == '{' || c == '}'; }, ';');

  struct Pending {
    pugi::xml_node Node;
    Context Inherited;
    int Depth;
  };
  // Every element at the top, as the rasteriser reads them all.
  std::vector<Pending> pending;
  for (const pugi::xml_node& node : document.children()) {
    if (!IsPlain(node)) return {};
    if (node.type() == pugi::node_element) pending.push_back({node, {}, 1});
  }
  std::vector<std::pair<double, Matrix>> gradients;  // Their reach and transform, for any shape that they fill.
  double farthestShape = 0, mostStretch = 1, edgeRows = 0;
  int elements = 0, numbers = 0;
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    if (++elements > kMostElements || next.Depth > kMostDepth) return {};
    const bool isGradient = IsGradient(next.Node.name());
    const bool inFractions =
        isGradient && std::string_view(next.Node.attribute("gradientUnits").value()) != "userSpaceOnUse";
    ElementReckoning reckoning(inFractions ? fractions : units, next.Inherited);
    reckoning.AddDeclarations(sheet);
    for (const pugi::xml_attribute& attribute : next.Node.attributes()) {
      reckoning.Add(attribute.name(), attribute.value());
    }
    numbers += reckoning.NumberCount();
    if (numbers > kMostNumbers || reckoning.Dashes() > kMostDashes) return {};
    const Matrix& transform = reckoning.Inherited().Transform;
    const double stretch = transform.Reach(1) - transform.Reach(0);
    if (!(scale * stretch * reckoning.Inherited().StrokeWidth <= kMostStrokePixels)) return {};
    if (isGradient) {
      if (reckoning.IsDegenerate()) return {};
      gradients.emplace_back(reckoning.Reach(), transform);
    } else {
      const double reach = scale * (transform.Reach(reckoning.Reach()) + corner);
      if (!(reach <= kMostReach)) return {};
      edgeRows += std::max(pixelsWide, pixelsHigh) * reckoning.Edges(next.Node.name());
      if (!(edgeRows <= kMostEdgeRows)) return {};
      farthestShape = std::max(farthestShape, reach);
      mostStretch = std::max(mostStretch, stretch);
    }
    for (const pugi::xml_node& child : next.Node.children()) {
      if (!IsPlain(child)) return {};
      if (child.type() == pugi::node_element) pending.push_back({child, reckoning.Inherited(), next.Depth + 1});
    }
  }
  if (!EveryGradientHoldsItsStops(document)) return {};
  // A gradient is laid over its shape's own box, or over the user's space under the shape's transform.
  for (const auto& [reach, transform] : gradients) {
    const double inPixels = transform.Reach(reach) * std::max(farthestShape, scale * mostStretch);
    if (!(inPixels <= kMostReach)) return {};
  }
  return size;
}

}  // namespace zandrel
