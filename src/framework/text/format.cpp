/*
 * Turns numbers into text by way of decimal digits and fills the placeholders of a pattern. A
 * format string is first tried as a standard letter with a precision, then as a pattern of 0 and
 * #, and either way becomes a Layout that Write applies to the number's Decimal. Without a usable
 * format an integer is written plainly and a real in its shortest form. FormatList finds the
 * placeholders and leaves those that Fill rejects in the text as they stand.
 */
#include "framework/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;
// A real without a format is written plainly from 0.0001 to just below 1e15, and with an exponent
// outside that.
constexpr int kLowestPlainExponent = -4;
constexpr int kHighestPlainExponent = 14;

// A number as decimal digits: 0.Digits times ten to the power Point. Rounding these, not the binary value, makes 0.145
// show as 15 %, as whoever typed it expects.
struct Decimal {
  bool Negative = false;
  std::string Digits;
  int Point = 0;

  int Length() const { return static_cast<int>(Digits.size()); }
  // Places beyond either end read as 0, so callers can ask for leading and trailing zeros without
  // a range check.
  char DigitAt(int index) const { return index >= 0 && index < Length() ? Digits[static_cast<size_t>(index)] : '0'; }
};

// Prefix and Suffix may point into the format string, so a Layout must not outlive it.
struct Layout {
  int MinIntegerDigits = 1;
  int MinDecimals = 0;
  int MaxDecimals = 0;
  bool Grouped = false;
  bool Percent = false;
  std::string_view Prefix;
  std::string_view Suffix;
};

template <class Number>
Decimal ToDecimal(Number number) {
  char buffer[40];
  char* end = nullptr;
  if constexpr (std::is_integral_v<Number>) {
    end = std::to_chars(buffer, std::end(buffer), number).ptr;
  } else {
    // Gives the shortest digits that read back as the same Number. A float must not be widened to
    // double first, or 0.1f would bring digits such as 0.100000001.
    end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr;
  }
  char* exponent = std::find(buffer, end, 'e');
  Decimal decimal{.Negative = buffer[0] == '-'};
  std::copy_if(buffer, exponent, std::back_inserter(decimal.Digits), [](char c) { return c != '-' && c != '.'; });
  // Scientific form has one digit before the point, hence the 1: 0.145 is 1.45e-01, which gives
  // Digits 145 and Point 0. An integer has no exponent, so its point follows its last digit.
  decimal.Point = exponent == end ? decimal.Length() : ParseInt({exponent + 1, end}) + 1;
  return decimal;
}

void RoundToDecimals(Decimal& number, int decimals) {
  // How many leading digits survive. It is negative when the number starts beyond the last decimal
  // kept, as with 0.0004 at two decimals; DigitAt then reads 0 and nothing is rounded up.
  const int kept = number.Point + decimals;
  if (kept >= number.Length()) return;
  const bool roundsUp = number.DigitAt(kept) >= '5';
  number.Digits.resize(static_cast<size_t>(std::max(kept, 0)));
  if (!roundsUp) return;
  while (number.Digits.ends_with('9')) number.Digits.pop_back();
  // All kept digits were nines, or none were kept, so the carry makes a new leading 1: 9.99 at one
  // decimal has 99 left, which becomes 1 with Point 2, that is 10.
  if (number.Digits.empty()) {
    number.Digits = "1";
    ++number.Point;
  } else {
    ++number.Digits.back();
  }
}

std::string Write(Decimal number, const Layout& layout) {
  // Must precede the rounding, which counts decimals of the percentage: 0.145 becomes 14.5 and
  // then 15.
  if (layout.Percent) number.Point += 2;
  RoundToDecimals(number, layout.MaxDecimals);
  // Drops the sign of a number that rounds to zero, so -0.001 with F2 gives 0.00. Point becomes 0
  // too, so the pattern # writes no digit for zero.
  if (number.Digits.find_first_not_of('0') == std::string::npos) number = {};

  std::string text = number.Negative ? "-" : "";
  text += layout.Prefix;
  // `place` counts integer digits from the right, starting above Point when zeros must lead: 42
  // with D5 starts at 5 and gives 00042.
  for (int place = std::max(number.Point, layout.MinIntegerDigits); place > 0; --place) {
    text += number.DigitAt(number.Point - place);
    if (layout.Grouped && place > 1 && place % 3 == 1) text += ',';
  }
  // Trims zeros down to the required decimals: 1.5 with 0.00# gives 1.50.
  int decimals = layout.MaxDecimals;
  while (decimals > layout.MinDecimals && number.DigitAt(number.Point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.Point + i);
  return text.append(layout.Suffix);
}

std::string WriteShortest(Decimal number) {
  const int exponent = number.Point - 1;
  const Layout layout{.MaxDecimals = kMaxPrecision};
  if (exponent >= kLowestPlainExponent && exponent <= kHighestPlainExponent) return Write(number, layout);
  // Puts the point after the first digit, so 1e15 gives 1E+15 and 0.00001 gives 1E-05.
  number.Point = 1;
  return Write(number, layout) + (exponent < 0 ? "E-" : "E+") + PadLeft(std::to_string(std::abs(exponent)), 2, '0');
}

// The digits after the letter of a format such as "N2".
std::optional<int> PrecisionOf(std::string_view format, int preset) {
  const std::optional<int> precision = format.size() == 1 ? preset : TryParseInt(format.substr(1));
  return precision && *precision >= 0 && *precision <= kMaxPrecision ? precision : std::nullopt;
}

std::optional<Layout> StandardLayout(std::string_view format) {
  const char letter = ToUpper(format).front();
  const std::optional<int> digits = PrecisionOf(format, letter == 'D' ? 1 : kDefaultDecimals);
  if (!digits) return std::nullopt;
  if (letter == 'D') return Layout{.MinIntegerDigits = std::max(*digits, 1)};
  if (letter != 'F' && letter != 'N' && letter != 'P') return std::nullopt;
  return Layout{.MinDecimals = *digits,
                .MaxDecimals = *digits,
                .Grouped = letter != 'F',
                .Percent = letter == 'P',
                .Suffix = letter == 'P' ? " %" : ""};
}

std::optional<Layout> PatternLayout(std::string_view format) {
  const size_t first = format.find_first_of("0#");
  if (first == std::string_view::npos) return std::nullopt;
  const size_t end = format.find_last_of("0#") + 1;
  // Starts at 0 integer digits, so #.## writes 0.5 as .5 and each 0 before the point asks for one
  // more.
  Layout layout{.MinIntegerDigits = 0,
                .Percent = ContainsText(format, "%"),
                .Prefix = format.substr(0, first),
                .Suffix = format.substr(end)};
  bool afterPoint = false;
  for (const char symbol : format.substr(first, end - first)) {
    if (symbol == '.') afterPoint = true;
    if (symbol == ',') layout.Grouped = true;
    if (afterPoint && (symbol == '0' || symbol == '#')) ++layout.MaxDecimals;
    if (symbol == '0') ++(afterPoint ? layout.MinDecimals : layout.MinIntegerDigits);
  }
  return layout;
}

std::optional<Layout> LayoutOf(std::string_view format) {
  if (format.empty()) return std::nullopt;
  const std::optional<Layout> standard = StandardLayout(format);
  return standard ? standard : PatternLayout(format);
}

template <class Integer>
std::string FormatInteger(Integer number, std::string_view format) {
  // Negative numbers show their 64-bit two's complement: -1 gives sixteen Fs, which just fill the
  // buffer.
  if (format.starts_with('X') || format.starts_with('x')) {
    if (const std::optional<int> width = PrecisionOf(format, 1)) {
      char buffer[16];
      const std::string_view hex(buffer,
                                 std::to_chars(buffer, std::end(buffer), static_cast<uint64_t>(number), 16).ptr);
      return PadLeft(format.front() == 'X' ? ToUpper(hex) : hex, *width, '0');
    }
  }
  const std::optional<Layout> layout = LayoutOf(format);
  return layout ? Write(ToDecimal(number), *layout) : std::to_string(number);
}

template <class Real>
std::string FormatReal(Real number, std::string_view format) {
  // NaN and infinities have no digits for ToDecimal to split.
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  const std::optional<Layout> layout = LayoutOf(format);
  return layout ? Write(ToDecimal(number), *layout) : WriteShortest(ToDecimal(number));
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, const FormatArg* args, size_t count) {
  const size_t colon = std::min(placeholder.find(':'), placeholder.size());
  // A comma after the colon belongs to the format, so 0:#,##0 has no width, while 0,8:N2 has width
  // 8 and format N2.
  const size_t comma = std::min(placeholder.find(','), colon);
  const std::optional<uint64_t> index = TryParseULong(placeholder.substr(0, comma));
  const std::optional<int> width = comma < colon ? TryParseInt(placeholder.substr(comma + 1, colon - comma - 1)) : 0;
  if (!index || *index >= count || !width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;
  const std::string text = args[*index].Text(placeholder.substr(std::min(colon + 1, placeholder.size())));
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

std::string WholeOr(float number, std::string_view format) {
  // Tests the number before rounding: with 0.0, 3 gives 3 but 2.96 gives 3.0.
  return FormatNumber(number, std::floor(number) == number ? "" : format);
}

}  // namespace

std::string FormatNumber(int64_t number, std::string_view format) { return FormatInteger(number, format); }
std::string FormatNumber(uint64_t number, std::string_view format) { return FormatInteger(number, format); }
std::string FormatNumber(float number, std::string_view format) { return FormatReal(number, format); }
std::string FormatNumber(double number, std::string_view format) { return FormatReal(number, format); }

std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count) {
  std::string text;
  while (!pattern.empty()) {
    const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = !isEscape && pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto filled =
        close != std::string_view::npos ? Fill(pattern.substr(1, close - 1), args, count) : std::nullopt;
    if (filled) {
      // Goes to the result, not back into the pattern, so braces inside an argument aren't
      // expanded.
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      pattern.remove_prefix(isEscape ? 2 : 1);
    }
  }
  return text;
}

std::string NumberParseTool::GetMaxOneDecimalPlacesString(float number) { return WholeOr(number, "0.0"); }
std::string NumberParseTool::GetMaxTwoDecimalPlacesString(float number) { return WholeOr(number, "0.00"); }

std::string LargeNumberFormatter::FormatLargeNumber(uint64_t number) {
  constexpr uint64_t kStep = 1000;
  // Must match the first suffix, as the two step down together to 1000 at K: 1234567 stops at M
  // and gives 1.235M.
  uint64_t unit = 1'000'000'000'000'000'000;
  for (const char suffix : {'Q', 'q', 'T', 'B', 'M', 'K'}) {
    if (number >= unit) return FormatNumber(static_cast<double>(number) / static_cast<double>(unit), "0.000") + suffix;
    unit /= kStep;
  }
  return std::to_string(number);
}

}  // namespace zandrel
