// Measuring, cutting and classifying UTF-8 text. A broken byte counts as one replacement character, and nothing here
// depends on the locale or throws on a position out of range.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';
inline constexpr char32_t kLastBasicPlaneCharacter = U'\uFFFF';

// The general categories of Unicode.
enum class UnicodeCategory {
  Unassigned,
  UppercaseLetter,
  LowercaseLetter,
  TitlecaseLetter,
  ModifierLetter,
  OtherLetter,
  NonSpacingMark,
  EnclosingMark,
  SpacingMark,
  DecimalNumber,
  LetterNumber,
  OtherNumber,
  SpaceSeparator,
  LineSeparator,
  ParagraphSeparator,
  Control,
  Format,
  PrivateUse,
  Surrogate,
  DashPunctuation,
  OpenPunctuation,
  ClosePunctuation,
  ConnectorPunctuation,
  OtherPunctuation,
  MathSymbol,
  CurrencySymbol,
  ModifierSymbol,
  OtherSymbol,
  InitialPunctuation,
  FinalPunctuation,
};

UnicodeCategory CategoryOf(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsMark(char32_t character);

// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t DecodeUtf8(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t character);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view characters);

// Counts and positions are in code points.
int CharacterCount(std::string_view text);
std::string Substring(std::string_view text, int first);
std::string Substring(std::string_view text, int first, int count);

// The length as the servers count it: a character outside the basic plane counts twice.
int Utf16Length(std::string_view text);

// Words that a line never breaks inside: in a script written without spaces, whose breaks come from a dictionary that
// may not know them, the game's names and loan words, as Thai's อารีน่า, which the dictionary splits after อารี; and
// words whose parts are spaced, as Vietnamese writes its words a syllable at a time: "anh hùng", "miễn phí". Letters
// match whatever their case.
class WholeWords {
 public:
  WholeWords() = default;
  explicit WholeWords(const std::vector<std::string>& words);

  // The longest words that start at `position` first; a word that begins or ends within a letter is not one.
  std::vector<size_t> EndsOfWordsAt(std::u32string_view characters, size_t position) const;
  bool IsEmpty() const { return byFirst_.empty(); }

 private:
  std::map<char32_t, std::vector<std::u32string>> byFirst_;
};

// Whether a line keeps one of those words whole: a word of a script written without spaces, or of parts that spaces
// divide. A word of Han characters or kana breaks where that script's own rules let it.
bool KeepsWordWhole(std::u32string_view word);

// For each position from 0 to the size: may a line start here? Thai is split by dictionary, the given words kept
// whole.
std::vector<bool> FindLineBreaks(std::u32string_view characters, const WholeWords& words = {});

// Of those, the places where a reader would break a line: in a text that holds kana, not inside a Japanese phrase (a
// word with its endings and the particles after it, a number with its counter, a compound such as あふれコイン), but
// after its last kana, a stop or a space. Elsewhere every place where a line may break.
std::vector<bool> FindPhraseBreaks(std::u32string_view characters, const std::vector<bool>& lineBreaks);

// For each position from 0 to the size: does a letter, with all its marks, start here?
std::vector<bool> FindGraphemeBreaks(std::u32string_view characters);

}  // namespace zandrel
