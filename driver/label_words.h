// Where a label's lines part inside a word, which a player reads as two: "Peratur / an", "Miễn / phí".
#pragma once

#include <optional>
#include <string>

namespace zandrel {

class Text;

// Why the label breaks a line inside a word, if it does: between letters where its script lets no line break, inside
// one of its language's whole words ("anh hùng", คำแนะนำ), or anywhere in a text that is one word in every language,
// as a label whose English text is one is. A break that the text writes itself passes.
std::optional<std::string> WhereALineBreaksAWord(const Text& label, bool isOneWord);

}  // namespace zandrel
