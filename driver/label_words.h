// Where a label's lines part inside a word, which a player reads as two: "Peratur / an", "Miễn / phí".
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace zandrel
