#include "engine/text/unicode.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace zandrel {
namespace {

static_assert(static_cast<int>(UnicodeCategory::FinalPunctuation) == U_FINAL_PUNCTUATION &&
                  static_cast<int>(UnicodeCategory::NonSpacingMark) == U_NON_SPACING_MARK,
              "UnicodeCategory follows the order of ICU's categories");

UChar32 ToIcu(char32_t character) { return static_cast<UChar32>(character); }

char32_t Encodable(char32_t character) {
  return character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character) ? kReplacementCharacter : character;
}

size_t Advance(std::string_view text, size_t offset, int count) {
  for (; count > 0 && offset < text.size(); --count) DecodeUtf8(text, offset);
  return offset;
}

class BreakFinder {
 public:
  explicit BreakFinder(UBreakIteratorType type) {
    UErrorCode status = U_ZERO_ERROR;
    iterator_.reset(ubrk_open(type, "", nullptr, 0, &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("No text break rules: ") + u_errorName(status));
  }

  std::vector<bool> Find(std::u32string_view characters) {
    Encode_(characters);
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator_.get(), units_.data(), static_cast<int32_t>(units_.size()), &status);
    std::vector<bool> breaks(characters.size() + 1);
    for (int32_t unit = ubrk_first(iterator_.get()); unit != UBRK_DONE; unit = ubrk_next(iterator_.get())) {
      breaks[positions_[static_cast<size_t>(unit)]] = true;
    }
    return breaks;
  }

 private:
  void Encode_(std::u32string_view characters) {
    units_.clear();
    positions_.clear();
    for (size_t position = 0; position < characters.size(); ++position) {
      const char32_t character = Encodable(characters[position]);
      if (character <= kLastBasicPlaneCharacter) {
        units_ += static_cast<char16_t>(character);
      } else {
        units_ += {U16_LEAD(character), U16_TRAIL(character)};
      }
      positions_.resize(units_.size(), position);
    }
    positions_.push_back(characters.size());
  }

  std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator_{nullptr, &ubrk_close};
  std::u16string units_;
  std::vector<size_t> positions_;  // Of the character that each unit belongs to.
};

// Thai's words, as Thai's own segmenter and its dictionary find them: ICU's dictionary parts many of the words that
// it knows, as ว่าง / เปล่า in ความว่างเปล่า.
class ThaiWordFinder {
 public:
  ThaiWordFinder() : breaker_(th_brk_new(nullptr), &th_brk_delete) {
    if (!breaker_) throw std::runtime_error("No Thai dictionary");
  }

  // The places inside the run where a word starts.
  std::vector<size_t> Find(std::u32string_view run) {
    static_assert(sizeof(thwchar_t) == sizeof(char32_t), "Thai's segmenter reads UTF-32");
    text_.assign(run.begin(), run.end());
    positions_.resize(run.size() + 1);
    const int found = th_brk_wc_find_breaks(breaker_.get(), text_.c_str(), positions_.data(), positions_.size());
    std::vector<size_t> starts;
    for (int i = 0; i < found; ++i) {
      if (positions_[i] > 0 && static_cast<size_t>(positions_[i]) < run.size()) starts.push_back(positions_[i]);
    }
    return starts;
  }

 private:
  std::unique_ptr<ThBrk, decltype(&th_brk_delete)> breaker_;
  std::basic_string<thwchar_t> text_;
  std::vector<int> positions_;
};

}  // namespace

UnicodeCategory CategoryOf(char32_t character) { return static_cast<UnicodeCategory>(u_charType(ToIcu(character))); }

bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(ToIcu(character)); }

bool IsLetterOrDigit(char32_t character) { return u_isalnum(ToIcu(character)); }

bool IsMark(char32_t character) { return (U_GET_GC_MASK(ToIcu(character)) & U_GC_M_MASK) != 0; }

char32_t DecodeUtf8(std::string_view text, size_t& offset) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + offset);
  const auto available = static_cast<int32_t>(std::min<size_t>(text.size() - offset, U8_MAX_LENGTH));
  int32_t read = 0;
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(bytes, read, available, character);
  offset += static_cast<size_t>(read);
  return static_cast<char32_t>(character);
}

void AppendUtf8(std::string& text, char32_t character) {
  char bytes[U8_MAX_LENGTH];
  size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, Encodable(character));
  text.append(bytes, size);
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += DecodeUtf8(text, offset);
  return characters;
}

std::string ToUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) AppendUtf8(text, character);
  return text;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) DecodeUtf8(text, offset);
  return count;
}

std::string Substring(std::string_view text, int first) { return std::string(text.substr(Advance(text, 0, first))); }

std::string Substring(std::string_view text, int first, int count) {
  const size_t begin = Advance(text, 0, first);
  return std::string(text.substr(begin, Advance(text, begin, count) - begin));
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size();) length += U16_LENGTH(DecodeUtf8(text, offset));
  return length;
}

namespace {

// Thai, Lao, Khmer, Burmese: scripts whose lines break between words that no space parts, by dictionary.
bool IsWrittenWithoutSpaces(char32_t character) {
  return u_getIntPropertyValue(ToIcu(character), UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT;
}

// A vowel written before its consonant (Thai เ, แ, โ, ใ, ไ) starts the letter that follows it.
bool LeadsTheNextLetter(char32_t character) {
  return u_hasBinaryProperty(ToIcu(character), UCHAR_LOGICAL_ORDER_EXCEPTION);
}

// A mark, or a vowel or sign written after its consonant that no word begins with (Thai ะ, า, ำ, ๅ, ๆ; Lao ະ, າ, ຳ,
// ໆ), belongs to the letter before it.
bool EndsTheLetterBefore(char32_t character) {
  constexpr std::u32string_view kFollowing = U"\u0E30\u0E32\u0E33\u0E45\u0E46\u0EB0\u0EB2\u0EB3\u0EC6";
  return IsMark(character) || kFollowing.find(character) != std::u32string_view::npos;
}

bool IsThai(char32_t character) { return character >= U'\u0E00' && character <= U'\u0E7F'; }

// The words that bind to the word after them: the prefixes that make a noun of it (การ, ความ) and "some" before what
// it counts (บางส่วน, some of it; บางรายการ, some items). And those that bind to the word before them: "each", "per"
// (รอบละครั้ง, once a round) and the "still", "-ing" of a state or a deed going on (ปิดอยู่, closed; รออยู่, waiting).
// A line parts none of them from its word.
bool BindsToTheNextThaiWord(std::u32string_view word) { return word == U"การ" || word == U"ความ" || word == U"บาง"; }
bool BindsToTheThaiWordBefore(std::u32string_view word) { return word == U"ละ" || word == U"อยู่"; }

// Inside a run of Thai letters a line breaks between the words that Thai's segmenter finds, never between a word and
// the one that it binds to: the places between those are returned, which no word kept whole may open again.
std::vector<size_t> BreakThaiBetweenWords(std::u32string_view characters, std::vector<bool>& breaks) {
  thread_local ThaiWordFinder finder;
  std::vector<size_t> bound;
  for (size_t begin = 0; begin < characters.size();) {
    if (!IsThai(characters[begin])) {
      ++begin;
      continue;
    }
    size_t end = begin;
    while (end < characters.size() && IsThai(characters[end])) ++end;
    std::vector<size_t> edges{begin};
    for (const size_t start : finder.Find(characters.substr(begin, end - begin))) edges.push_back(begin + start);
    edges.push_back(end);
    std::fill(breaks.begin() + static_cast<ptrdiff_t>(begin) + 1, breaks.begin() + static_cast<ptrdiff_t>(end), false);
    for (size_t i = 1; i + 1 < edges.size(); ++i) {
      const std::u32string_view before = characters.substr(edges[i - 1], edges[i] - edges[i - 1]);
      const std::u32string_view after = characters.substr(edges[i], edges[i + 1] - edges[i]);
      breaks[edges[i]] = !BindsToTheNextThaiWord(before) && !BindsToTheThaiWordBefore(after);
      if (!breaks[edges[i]]) bound.push_back(edges[i]);
    }
    begin = end;
  }
  return bound;
}

bool HoldsASpace(std::u32string_view word) { return std::ranges::any_of(word, IsWhiteSpace); }

// A letter, or a mark on one: a spaced word that a letter touches is part of a longer one.
bool IsPartOfWord(char32_t character) { return IsLetterOrDigit(character) || IsMark(character); }

char32_t Folded(char32_t character) { return static_cast<char32_t>(u_foldCase(ToIcu(character), U_FOLD_CASE_DEFAULT)); }

std::u32string Folded(std::u32string_view characters) {
  std::u32string folded(characters);
  for (char32_t& character : folded) character = Folded(character);
  return folded;
}

// Where the dictionary splits one of the words, it did not know it: the word is kept whole, and where it stands
// between other letters of its script, a line may break before and after it, as between any two words.
void KeepWordsWhole(std::u32string_view characters, const WholeWords& words, std::vector<bool>& breaks) {
  std::vector<std::pair<size_t, size_t>> found;
  std::vector<bool> isInside(characters.size() + 1);
  for (size_t begin = 0; begin < characters.size(); ++begin) {
    for (const size_t end : words.EndsOfWordsAt(characters, begin)) {
      // A word of spaced parts, as Vietnamese writes one syllable apart from the next, is kept whole wherever it
      // stands; a word of a script without spaces, only among that script's letters.
      if (!KeepsWordWhole(characters.substr(begin, end - begin))) continue;
      found.emplace_back(begin, end);
      std::fill(isInside.begin() + static_cast<ptrdiff_t>(begin) + 1, isInside.begin() + static_cast<ptrdiff_t>(end),
                true);
    }
  }
  const auto isBetweenLetters = [&](size_t at) {
    return at > 0 && at < characters.size() && IsWrittenWithoutSpaces(characters[at - 1]) &&
           IsWrittenWithoutSpaces(characters[at]);
  };
  for (const auto& [begin, end] : found) {
    if (std::none_of(breaks.begin() + static_cast<ptrdiff_t>(begin) + 1, breaks.begin() + static_cast<ptrdiff_t>(end),
                     [](bool isBreak) { return isBreak; }))
      continue;
    for (const size_t edge : {begin, end}) {
      if (!isInside[edge] && isBetweenLetters(edge)) breaks[edge] = true;
    }
  }
  for (size_t i = 0; i < breaks.size(); ++i) {
    if (isInside[i]) breaks[i] = false;
  }
}

}  // namespace

bool KeepsWordWhole(std::u32string_view word) {
  return !word.empty() && (IsWrittenWithoutSpaces(word.front()) || HoldsASpace(word));
}

WholeWords::WholeWords(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    std::u32string characters = Folded(ToUtf32(word));
    if (characters.empty()) continue;
    std::vector<std::u32string>& alike = byFirst_[characters.front()];
    if (std::ranges::find(alike, characters) == alike.end()) alike.push_back(std::move(characters));
  }
  for (auto& [first, alike] : byFirst_) {
    std::ranges::stable_sort(alike, std::greater{}, &std::u32string::size);
  }
}

std::vector<size_t> WholeWords::EndsOfWordsAt(std::u32string_view characters, size_t position) const {
  std::vector<size_t> ends;
  if (position >= characters.size() || EndsTheLetterBefore(characters[position]) ||
      (position > 0 && LeadsTheNextLetter(characters[position - 1])))
    return ends;
  const auto found = byFirst_.find(Folded(characters[position]));
  if (found == byFirst_.end()) return ends;
  for (const std::u32string& word : found->second) {
    const size_t end = position + word.size();
    if (end > characters.size() || Folded(characters.substr(position, word.size())) != word ||
        LeadsTheNextLetter(word.back()) || (end < characters.size() && EndsTheLetterBefore(characters[end])))
      continue;
    // A spaced word is whole only between blanks or stops: "anh hùng" is not in "thanh hùngs".
    if (HoldsASpace(word) && ((position > 0 && IsPartOfWord(characters[position - 1])) ||
                              (end < characters.size() && IsPartOfWord(characters[end]))))
      continue;
    ends.push_back(end);
  }
  return ends;
}

std::vector<bool> FindLineBreaks(std::u32string_view characters, const WholeWords& words) {
  thread_local BreakFinder finder(UBRK_LINE);
  std::vector<bool> breaks = finder.Find(characters);
  const std::vector<size_t> bound =
      std::ranges::any_of(characters, IsThai) ? BreakThaiBetweenWords(characters, breaks) : std::vector<size_t>();
  // Percentages are written "24 %", and the standard rules would let a line start with the sign.
  for (size_t i = 1; i < characters.size(); ++i) {
    if (characters[i] == U'%' && characters[i - 1] == U' ') breaks[i] = false;
  }
  if (!words.IsEmpty()) KeepWordsWhole(characters, words, breaks);
  for (const size_t at : bound) breaks[at] = false;
  return breaks;
}

namespace {

bool IsHiragana(char32_t character) { return character >= U'\u3041' && character <= U'\u309F'; }

bool IsKatakana(char32_t character) {
  return (character >= U'\u30A0' && character <= U'\u30FF') || (character >= U'\u31F0' && character <= U'\u31FF') ||
         (character >= U'\uFF66' && character <= U'\uFF9F');
}

// Letters and digits, of any script, which a Japanese phrase holds together.
bool IsPartOfPhrase(char32_t character) {
  return IsHiragana(character) || IsKatakana(character) || u_hasBinaryProperty(ToIcu(character), UCHAR_IDEOGRAPHIC) ||
         u_isalnum(ToIcu(character));
}

// The kana that end a verb's stem or a word written in kana (あふれ, 残り, 受け取り, なし) bind it to the noun that
// follows, as in あふれコイン or 残り時間. A particle or an ending (に, で, て, へ, い, る) closes the phrase.
bool BindsToTheNextWord(char32_t character) {
  constexpr std::u32string_view kStemEnds = U"きぎしじちひびみりえけげせぜめれべ";
  return kStemEnds.find(character) != std::u32string_view::npos;
}

}  // namespace

std::vector<bool> FindPhraseBreaks(std::u32string_view characters, const std::vector<bool>& lineBreaks) {
  std::vector<bool> breaks = lineBreaks;
  if (std::ranges::none_of(characters, [](char32_t c) { return IsHiragana(c) || IsKatakana(c); })) return breaks;
  for (size_t i = 1; i < characters.size(); ++i) {
    const char32_t before = characters[i - 1], after = characters[i];
    const bool phraseEnds = IsHiragana(before) && !IsHiragana(after) && !BindsToTheNextWord(before);
    if (IsPartOfPhrase(before) && IsPartOfPhrase(after) && !phraseEnds) breaks[i] = false;
  }
  return breaks;
}

std::vector<bool> FindGraphemeBreaks(std::u32string_view characters) {
  thread_local BreakFinder finder(UBRK_CHARACTER);
  return finder.Find(characters);
}

}  // namespace zandrel
