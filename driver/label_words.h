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
// as a label whose English text is one is. A break that the text writes itself passes.
// The words are the language's, unless a test names others than its layout knows.
std::optional<std::string> WhereALineBreaksAWord(const Text& label, bool isOneWord,
                                                 const WholeWords& words = TextLanguage::GetWholeWords());

// Whether the text is, in the language being played, that of a key whose English text is one word: a button's "Free",
// "Rules", "Hints", whichever the code or the template shows.
bool IsOneWordText(std::string_view text);

}  // namespace zandrel
