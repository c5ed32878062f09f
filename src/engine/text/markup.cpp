/*
 * Turns tagged UTF-8 text into UTF-32 characters and style spans, and strips or escapes such text.
 * The parser walks the text once: a recognised tag changes one of three stacks, and the next
 * character appended opens a span with the innermost values. Each kind of tag has its own stack,
 * so tags of different kinds may cross. Escaping and parsing must agree on the one bracket
 * sequence that they share.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/text/unicode.h"

namespace zandrel {
namespace {

// Counts bytes, both brackets included. It bounds the search for '>', so a stray '<' costs little,
// and a tag whose '>' comes later stays text.
constexpr size_t kLongestTag = 32;
constexpr int kLargestSize = 300;
constexpr std::string_view kEscapedBracket = "<\u2060";  // The word joiner is invisible and part of no tag.

// Lighter than the web's colours of the same names where those would vanish on a dark ground.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},     {"black", 0x000000},     {"blue", 0x4aa3ff},   {"brown", 0xb5763c},   {"cyan", 0x00ffff},
    {"darkblue", 0x2f5fd0}, {"fuchsia", 0xff00ff},   {"gold", 0xffc23d},   {"gray", 0x9aa7bd},    {"green", 0x6fe08a},
    {"grey", 0x9aa7bd},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},   {"magenta", 0xff00ff}, {"maroon", 0xb03040},
    {"navy", 0x3a4fa0},     {"olive", 0xa0a030},     {"orange", 0xffa500}, {"purple", 0xb968ff},  {"red", 0xff5a5a},
    {"silver", 0xc0c0c0},   {"teal", 0x30b0b0},      {"white", 0xffffff},  {"yellow", 0xffe24d},
};

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == value) return Color::FromRgb(rgb);
  }
  return Color::Parse(value);
}

// The whole value has to be a positive integer: "24px", "12.5", "0" and a number too large for int
// give nothing, while "400" is cut to 300.
std::optional<float> ReadSize(std::string_view value) {
  int size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (error != std::errc() || end != value.data() + value.size() || size < 1) return std::nullopt;
  return static_cast<float>(std::min(size, kLargestSize));
}

std::string_view Unquoted(std::string_view value) {
  // The length check keeps a lone quote from counting as both ends.
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// The values of the open tags of one kind, innermost last.
template <typename Value>
class OpenTags {
 public:
  // A value that couldn't be read opens nothing, and the false makes the parser keep the tag as
  // text.
  bool Open(std::optional<Value> value) {
    if (value) values_.push_back(*value);
    return value.has_value();
  }

  bool Close() {
    if (values_.empty()) return false;
    values_.pop_back();
    return true;
  }

  std::optional<Value> Innermost() const { return values_.empty() ? std::nullopt : std::optional(values_.back()); }

 private:
  std::vector<Value> values_;
};

class MarkupParser {
 public:
  StyledText Parse(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
      const std::string_view rest = text.substr(offset, kLongestTag);
      const size_t close = rest.front() == '<' ? rest.find('>') : rest.npos;
      if (rest.starts_with(kEscapedBracket)) {
        Append_(U'<');
        offset += kEscapedBracket.size();
      } else if (close != rest.npos && Apply_(AsciiLower(rest.substr(1, close - 1)))) {
        styleChanged_ = true;
        offset += close + 1;
      } else {
        // DecodeUtf8 moves offset past the character that it reads, as the loop has no step of its
        // own.
        Append_(DecodeUtf8(text, offset));
      }
    }
    return std::move(result_);
  }

 private:
  bool Apply_(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSize = "size=";
    if (tag == "b") return bolds_.Open(true);
    if (tag == "/b") return bolds_.Close();
    if (tag.starts_with(kColor)) return colors_.Open(ReadColor(Unquoted(tag.substr(kColor.size()))));
    if (tag == "/color") return colors_.Close();
    if (tag.starts_with(kSize)) return sizes_.Open(ReadSize(Unquoted(tag.substr(kSize.size()))));
    if (tag == "/size") return sizes_.Close();
    return false;
  }

  // Opens a span only when a character arrives, so tags in a row make one span and a closing tag
  // at the end makes none: "a<b>bc</b>" gives spans that end at 1 and 3.
  void Append_(char32_t character) {
    if (styleChanged_) {
      result_.Spans.push_back({0, {colors_.Innermost(), sizes_.Innermost(), bolds_.Innermost().has_value()}});
      styleChanged_ = false;
    }
    result_.Characters += character;
    result_.Spans.back().End = result_.Characters.size();
  }

  StyledText result_;
  OpenTags<Color> colors_;
  OpenTags<float> sizes_;
  OpenTags<bool> bolds_;
  // True at first so that the first character opens a span, which Append_ needs before it calls
  // back().
  bool styleChanged_ = true;
};

}  // namespace

StyledText ParseMarkup(std::string_view text) { return MarkupParser().Parse(text); }

StyledText ParseLiteral(std::string_view text) {
  StyledText result{ToUtf32(text), {}};
  if (!result.Characters.empty()) result.Spans.push_back({result.Characters.size(), {}});
  return result;
}

std::string StripMarkup(std::string_view text) { return ToUtf8(ParseMarkup(text).Characters); }

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // Bytes will do here, since in UTF-8 no part of a longer character equals '<'.
  for (char byte : text) {
    if (byte == '<') {
      escaped += kEscapedBracket;
    } else {
      escaped += byte;
    }
  }
  return escaped;
}

}  // namespace zandrel
