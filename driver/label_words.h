// Where a label's lines part inside a word, which a player reads as two: "Peratur / an", "Miễn / phí".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"

#include "engine/text/text_language.h"
#include "engine/text/unicode.h"

namespace zandrel {

class Text;

// Why the label breaks a line inside a word, if it does: between letters where its script lets no line break, inside
// one of its language's whole words ("anh hùng", คำแนะนำ), or anywhere in a text that is one word in every language,
// as a label whose English text is one is. A break that the text writes itself passes, and so does a word that no line
// of a long text's box holds whole, as a file's name; a short label's box is made to hold its words.
// The words are the language's, unless a test names others than its layout knows.
std::optional<std::string> WhereALineBreaksAWord(const Text& label, int englishWords,
                                                 const WholeWords& words = TextLanguage::GetWholeWords());

// A label of a few words, which a player reads at a glance: its English text has no more than this many.
inline constexpr int kShortLabelWords = 4;

// How many words the English text has of the key whose text this is in the language being played, the fewest where
// keys share it, or 0 for a text of no key: 1 for a button's "Free", "Rules", "Hints", whichever the code or the
// template shows.
int EnglishWordsOf(std::string_view text);

// The keys whose text, as it reads without its tags, this is in the language being played.
std::vector<std::string> KeysOfText(std::string_view text);

// A label that the code filled with the text of a key, as a journey showed it: its box and its type, which the
// short labels' test lays out in every language. A line of tests/ui/filled_labels.tsv, its cells tab separated.
struct FilledLabel {
  std::string Key;
  std::string Path;  // Of the label that showed it, for a reader.
  Vec2 Size;
  Font Face = Font::SansBold;
  float FontSize = 0;
  float MinFontSize = 0;
  float LineSpacing = 1;
  bool Wraps = true;
  bool Ellipsis = false;
  bool VerticalOverflow = false;
  bool HorizontalOverflow = false;

  static FilledLabel Of(const Text& label, std::string key);
  // Nothing for a line of another number of cells, or whose figures don't read.
  static std::optional<FilledLabel> Read(std::string_view line);
  std::string Line() const;
  // Gives the label this box's type; its size is its rectangle's.
  void Shape(Text& label) const;
};

}  // namespace zandrel
