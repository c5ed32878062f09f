/*
 * Tells whether a laid out label parts a word between two lines, and looks up in the localization
 * tables what that verdict needs. WhereALineBreaksAWord compares where the layout's lines begin
 * with the places where the script allows a break and with the language's whole words, and returns
 * the first fault. EnglishWordsOf and KeysOfText index the current language's texts on first use
 * and keep the index. FilledLabel takes a label's box and type to a line of text and back, so Line
 * and Read must keep one order of cells.
 */
#include "driver/label_words.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/base/checked.h"
#include "engine/scene/object.h"
#include "engine/text/markup.h"
#include "engine/text/text_language.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "engine/widgets/text.h"
#include "framework/files/csv_table.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// For each place strictly inside one of the language's words that a line keeps whole, where that word begins and ends;
// {0, 0} elsewhere.
std::vector<std::pair<size_t, size_t>> WholeWordsAround(std::u32string_view characters, const WholeWords& words) {
  std::vector<std::pair<size_t, size_t>> around(characters.size() + 1);
  for (size_t begin = 0; begin < characters.size(); ++begin) {
    for (const size_t end : words.EndsOfWordsAt(characters, begin)) {
      if (!KeepsWordWhole(characters.substr(begin, end - begin))) continue;
      // For a word from 3 to 7 the places 4, 5 and 6 are marked; 3 and 7 are its edges, where
      // parting leaves it whole.
      for (size_t i = begin + 1; i < end; ++i) {
        // Where words overlap the longest wins, and of two equally long the one that begins first.
        if (around[i].second - around[i].first < end - begin) around[i] = {begin, end};
      }
    }
  }
  return around;
}

// Whether the letters from `begin` to `end`, blanks at the end aside, are wider as laid out than the label's box: a
// word that no line holds whole, as a long file's name, must break inside.
bool IsWiderThanTheBox(const Text& label, std::u32string_view characters, size_t begin, size_t end) {
  while (end > begin && IsWhiteSpace(characters[end - 1])) --end;
  float width = 0;
  for (const TextLayout::Glyph& glyph : label.GetLayout().Glyphs) {
    if (glyph.Character >= begin && glyph.Character < end) width += glyph.Advance;
  }
  // In a box of 100 a word of 100.4 still counts as fitting, and one of 100.6 as too wide.
  constexpr float kSlack = 0.5f;
  return width > label.GetObject().Rect().Size().x + kSlack;
}

// Each key's text in one language's table, as it reads without its tags.
std::map<std::string, std::string> TextsOf(Language language) {
  std::map<std::string, std::string> texts;
  CsvTableLoader::ParseFile(ShippedDataPath("LocalizationText/" + LanguageSetting::GetLanguageAbbreviation(language) +
                                            "/LocalizationText.csv"),
                            [&](const CsvRow& row) { texts[row.Text(0)] = StripMarkup(row.EscapedText(1)); });
  return texts;
}

}  // namespace

int EnglishWordsOf(std::string_view text) {
  // One index for each language played, filled at its first call and not read again; std::less<>
  // lets a string_view be looked up without making a string.
  static std::map<Language, std::map<std::string, int, std::less<>>> byLanguage;
  const Language language = LanguageSetting::GetLanguage();
  auto found = byLanguage.find(language);
  if (found == byLanguage.end()) {
    std::map<std::string, int, std::less<>> words;
    const std::map<std::string, std::string> english = TextsOf(Language::English);
    for (const auto& [key, own] : TextsOf(language)) {
      const auto englishText = english.find(key);
      // Words are counted by spaces alone, so "Log\nin" would count as one word; a text with a
      // line break is left out instead.
      if (englishText == english.end() || englishText->second.find('\n') != std::string::npos) continue;
      const int count = Count(SplitNonEmpty(englishText->second, ' '));
      // An empty English text must not bring a shared text's minimum down to 0, the answer for a
      // text of no key.
      if (count == 0) continue;
      const auto [place, isNew] = words.emplace(own, count);
      // Two keys may read alike in this language with one and three English words: the text then
      // counts as one word.
      if (!isNew) place->second = std::min(place->second, count);
    }
    found = byLanguage.emplace(language, std::move(words)).first;
  }
  const auto words = found->second.find(text);
  return words == found->second.end() ? 0 : words->second;
}

std::vector<std::string> KeysOfText(std::string_view text) {
  static std::map<Language, std::map<std::string, std::vector<std::string>, std::less<>>> byLanguage;
  const Language language = LanguageSetting::GetLanguage();
  auto found = byLanguage.find(language);
  if (found == byLanguage.end()) {
    std::map<std::string, std::vector<std::string>, std::less<>> keys;
    for (const auto& [key, own] : TextsOf(language)) keys[own].push_back(key);
    found = byLanguage.emplace(language, std::move(keys)).first;
  }
  const auto keys = found->second.find(text);
  return keys == found->second.end() ? std::vector<std::string>() : keys->second;
}

FilledLabel FilledLabel::Of(const Text& label, std::string key) {
  return {.Key = std::move(key),
          .Path = label.GetObject().Path(),
          .Size = label.GetObject().Rect().Size(),
          .Face = label.GetFont(),
          .FontSize = label.FontSize(),
          .MinFontSize = label.MinFontSize(),
          .LineSpacing = label.LineSpacing(),
          .Wraps = label.Wraps(),
          .Ellipsis = label.Ellipsis(),
          .VerticalOverflow = label.VerticalOverflow(),
          .HorizontalOverflow = label.HorizontalOverflow()};
}

std::optional<FilledLabel> FilledLabel::Read(std::string_view line) {
  const std::vector<std::string> cells = Split(line, '\t');
  constexpr int kCells = 12;
  // Cell 0 is the key, 1 to 6 the figures, 7 to 10 the flags and 11 the path, as Line writes them;
  // a tab within the key or the path would make a thirteenth cell, and the line would be refused.
  if (Count(cells) != kCells) return std::nullopt;
  FilledLabel label{.Key = cells[0], .Path = cells[11]};
  const auto number = [&](int cell) { return TryParseFloat(cells[static_cast<size_t>(cell)]); };
  // Line writes a bool as 1 or 0; whatever isn't 1 reads as false rather than refusing the line.
  const auto flag = [&](int cell) { return cells[static_cast<size_t>(cell)] == "1"; };
  const auto width = number(1), height = number(2), face = number(3), size = number(4), smallest = number(5),
             spacing = number(6);
  // The face is checked before the cast, as a number outside the enum names no font. SerifBold
  // serves as the last one: a font added after it needs this bound moved.
  if (!width || !height || !face || *face < 0 || *face > static_cast<float>(Font::SerifBold) || !size || !smallest ||
      !spacing)
    return std::nullopt;
  label.Size = {*width, *height};
  label.Face = static_cast<Font>(static_cast<int>(*face));
  label.FontSize = *size;
  label.MinFontSize = *smallest;
  label.LineSpacing = *spacing;
  label.Wraps = flag(7);
  label.Ellipsis = flag(8);
  label.VerticalOverflow = flag(9);
  label.HorizontalOverflow = flag(10);
  return label;
}

std::string FilledLabel::Line() const {
  // {:g} keeps six significant digits, so a width of 1234.567 comes back as 1234.57.
  return fmt::format("{}\t{:g}\t{:g}\t{}\t{:g}\t{:g}\t{:g}\t{:d}\t{:d}\t{:d}\t{:d}\t{}", Key, Size.x, Size.y,
                     static_cast<int>(Face), FontSize, MinFontSize, LineSpacing, Wraps, Ellipsis, VerticalOverflow,
                     HorizontalOverflow, Path);
}

void FilledLabel::Shape(Text& label) const {
  label.SetFont(Face);
  label.SetFontSize(FontSize);
  label.SetMinFontSize(MinFontSize);
  label.SetLineSpacing(LineSpacing);
  label.SetWrap(Wraps);
  label.SetEllipsis(Ellipsis);
  label.SetVerticalOverflow(VerticalOverflow);
  label.SetHorizontalOverflow(HorizontalOverflow);
}

std::optional<std::string> WhereALineBreaksAWord(const Text& label, int englishWords, const WholeWords& words) {
  const TextLayout& layout = label.GetLayout();
  if (layout.Lines.size() < 2) return std::nullopt;
  // As UTF-32, so that an index here is a character's number in the layout, as FirstCharacter and
  // a glyph's Character count.
  const std::u32string characters = ToUtf32(label.VisibleText());
  const std::vector<bool> scriptBreaks = FindLineBreaks(characters);
  const std::vector<std::pair<size_t, size_t>> wholeWords = WholeWordsAround(characters, words);
  // One word where the language writes it as one, without a space; Vietnamese's "miễn phí" is its list's, and Japanese
  // parts the words of a foreign name by a middle dot, ジェイド・リーチ, where a line may break.
  const bool isOneWord =
      englishWords == 1 && std::ranges::none_of(characters, [](char32_t c) { return c == U' ' || c == U'\u30FB'; });
  // 0 English words means an unknown text, which gets the leave of a long one.
  const bool isShort = englishWords > 0 && englishWords <= kShortLabelWords;
  const auto mustBreakInside = [&](size_t begin, size_t end) {
    return !isShort && IsWiderThanTheBox(label, characters, begin, end);
  };
  for (size_t line = 1; line < layout.Lines.size(); ++line) {
    const size_t at = layout.Lines[line].FirstCharacter;
    // The text's own newline isn't a fault, and a line that starts at either end of the text parts
    // nothing.
    if (at == 0 || at >= characters.size() || characters[at - 1] == U'\n') continue;
    const size_t from = layout.Lines[line - 1].FirstCharacter;
    const size_t to = line + 1 < layout.Lines.size() ? layout.Lines[line + 1].FirstCharacter : characters.size();
    const std::string where =
        fmt::format("\"{} / {}\"", ToUtf8(characters.substr(from, at - from)), ToUtf8(characters.substr(at, to - at)));
    // No width excuses this one, nor a break that the script allows.
    if (isOneWord) return "breaks its one word " + where;
    if (!scriptBreaks[at]) {
      // Widens from the break to the nearest places where the script allows one: "Peraturan"
      // broken at 7 gives 0 to 9, which is then measured as one word.
      size_t begin = at - 1, end = at + 1;
      while (begin > 0 && !scriptBreaks[begin]) --begin;
      while (end < characters.size() && !scriptBreaks[end]) ++end;
      if (!mustBreakInside(begin, end)) return "breaks a word between its letters " + where;
    }
    // A word of the script's own words, as Thai's เหรียญวิวัฒนาการ, may part between them where it is wider than the
    // line, in a short label too; a Vietnamese word of syllables is one word.
    const auto [begin, end] = wholeWords[at];
    const bool isOfWords = std::ranges::none_of(characters.substr(begin, end - begin), IsWhiteSpace);
    if (end > begin && !mustBreakInside(begin, end) && !(isOfWords && IsWiderThanTheBox(label, characters, begin, end)))
      return "breaks inside a word " + where;
  }
  return std::nullopt;
}

}  // namespace zandrel
