#include "driver/label_words.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/text/text_language.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "engine/widgets/text.h"

namespace zandrel {
namespace {

// The places strictly inside one of the language's whole words.
std::vector<bool> InsideWholeWords(std::u32string_view characters) {
  std::vector<bool> inside(characters.size() + 1);
  const WholeWords& words = TextLanguage::GetWholeWords();
  for (size_t begin = 0; begin < characters.size(); ++begin) {
    for (const size_t end : words.EndsOfWordsAt(characters, begin)) {
      for (size_t i = begin + 1; i < end; ++i) inside[i] = true;
    }
  }
  return inside;
}

}  // namespace

std::optional<std::string> WhereALineBreaksAWord(const Text& label, bool isOneWord) {
  const TextLayout& layout = label.GetLayout();
  if (layout.Lines.size() < 2) return std::nullopt;
  const std::u32string characters = ToUtf32(label.VisibleText());
  const std::vector<bool> scriptBreaks = FindLineBreaks(characters);
  const std::vector<bool> inside = InsideWholeWords(characters);
  // One word where the language writes it as one, without a space; Vietnamese's "miễn phí" is its list's.
  isOneWord = isOneWord && std::ranges::none_of(label.GetText(), [](char c) { return c == ' '; });
  for (size_t line = 1; line < layout.Lines.size(); ++line) {
    const size_t at = layout.Lines[line].FirstCharacter;
    if (at == 0 || at >= characters.size() || characters[at - 1] == U'\n') continue;
    const size_t from = layout.Lines[line - 1].FirstCharacter;
    const size_t to = line + 1 < layout.Lines.size() ? layout.Lines[line + 1].FirstCharacter : characters.size();
    const std::string where =
        fmt::format("\"{} / {}\"", ToUtf8(characters.substr(from, at - from)), ToUtf8(characters.substr(at, to - at)));
    if (isOneWord) return "breaks its one word " + where;
    if (!scriptBreaks[at]) return "breaks a word between its letters " + where;
    if (inside[at]) return "breaks inside a word " + where;
  }
  return std::nullopt;
}

}  // namespace zandrel
