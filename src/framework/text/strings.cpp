/*
 * Works on UTF-8 text through string views and returns fresh strings, except that TrimView and
 * WithoutByteOrderMark return views into the caller's text. Number parsing goes through one
 * template that reports failure as an empty optional, and the throwing Parse functions wrap the
 * TryParse ones, so both accept the same input. Replace is built from Split and Join, so a change
 * to how Split treats separators also changes Replace.
 */
#include "framework/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/text/unicode.h"

namespace zandrel {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Some five lines of a dialog's column, and twice that of the widest letters.
constexpr int kMostPathCharacters = 160;

// from_chars neither skips blanks nor accepts a plus sign, so both are removed first. It must also
// stop exactly at the end, so "12px" fails, as do empty text, numbers out of range and a minus
// sign for an unsigned type.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  text = TrimView(text);
  // The plus stays in front of a minus so that from_chars refuses "+-5"; without the second test
  // it would be read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars reads "inf" and "nan" as floating-point values, and isfinite turns them away.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, const char* expected) {
  if (!value) throw std::invalid_argument("\"" + std::string(text) + "\" is not " + expected);
  return *value;
}

// The bytes of multi-byte UTF-8 characters lie outside the ASCII letters, so they pass through
// unchanged.
std::string ShiftLetters(std::string_view text, char first, char last, char newFirst) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= first && letter <= last) letter = static_cast<char>(letter - first + newFirst);
  }
  return result;
}

// Width counts code points, not bytes: continuation bytes have the top bits 10 and are skipped.
// "é" takes two bytes but counts as one, so width 3 adds two fillers. Text that is already wide
// enough gets none and is never cut.
std::string Padding(std::string_view text, int width, char filler) {
  const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
  return std::string(static_cast<size_t>(std::max<std::ptrdiff_t>(0, width - characters)), filler);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at position 0 forever, so it skips the loop and the text
  // comes back as one piece.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Testing the index rather than the text keeps the separator after an empty first piece, so
    // Join restores exactly what Split took apart.
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
  std::vector<std::string> pieces;
  for (const int number : numbers) pieces.push_back(std::to_string(number));
  return Join(pieces, separator);
}

std::string_view TrimView(std::string_view text) {
  // Text of blanks alone gives npos here, which min turns into the full length. On the emptied
  // view find_last_not_of also gives npos, and adding 1 wraps it to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
bool IsBlank(std::string_view text) { return TrimView(text).empty(); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'z', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'Z', 'a'); }
bool EqualsIgnoreCase(std::string_view left, std::string_view right) { return ToLower(left) == ToLower(right); }
bool ContainsText(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Matches are taken from left to right without searching the inserted text again: replacing "aa"
// by "b" in "aaa" gives "ba". An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char filler) { return Padding(text, width, filler).append(text); }

std::string PadRight(std::string_view text, int width, char filler) {
  return std::string(text) + Padding(text, width, filler);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::string ShortenedPath(std::string_view path) {
  const int count = CharacterCount(path);
  if (count <= kMostPathCharacters) return std::string(path);
  const int start = kMostPathCharacters / 3;
  // The start takes 53 characters, the ellipsis 1 and the end 106, together the 160 allowed.
  return Substring(path, 0, start) + "\u2026" + Substring(path, count - (kMostPathCharacters - start - 1));
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParseNumber<int64_t>(text); }
std::optional<uint64_t> TryParseULong(std::string_view text) { return TryParseNumber<uint64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(TrimView(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "a 32-bit integer"); }
int64_t ParseLong(std::string_view text) { return Require(TryParseLong(text), text, "a 64-bit integer"); }
uint64_t ParseULong(std::string_view text) { return Require(TryParseULong(text), text, "an unsigned integer"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Require(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

std::vector<int> ParseInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  // Split would give one empty piece here, on which ParseInt throws. The same happens for a
  // trailing separator, as in "1,2,".
  if (text.empty()) return numbers;
  for (const std::string& piece : Split(text, separator)) numbers.push_back(ParseInt(piece));
  return numbers;
}

}  // namespace zandrel
