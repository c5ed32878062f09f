// The markup of labels: <color=#RRGGBB[AA]>, <color=name>, <size=n> and <b>, in any letter case. Whatever is not a
// well-formed tag stays in the text, and a tag that is never closed runs to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace zandrel {

// What the tags around a character ask for.
struct SpanStyle {
  std::optional<Color> Tint;
  std::optional<float> Size;
  bool Bold = false;
};

struct StyledText {
  struct Span {
    size_t End = 0;  // Each span starts where the one before it ends.
    SpanStyle Style;
  };

  std::u32string Characters;
  std::vector<Span> Spans;
};

StyledText ParseMarkup(std::string_view text);
StyledText ParseLiteral(std::string_view text);

// The text without its tags.
std::string StripMarkup(std::string_view text);

// Makes text that a player typed safe to put inside marked-up text: it reads the same, but opens no tag.
std::string EscapeMarkup(std::string_view text);

}  // namespace zandrel
