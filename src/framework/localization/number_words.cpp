/*
 * Builds localized number texts by looking up a key for each digit or unit and joining the
 * results. Large amounts keep their digits and get unit words, while small numbers are spelled out
 * through kDigitKeys.
 */
#include "framework/localization/number_words.h"

#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "framework/log/game_logger.h"

namespace zandrel {
namespace {

constexpr int kTen = 10;
constexpr int kLargestTwoDigits = 99;
constexpr int64_t kTenThousand = 10'000;
constexpr int64_t kHundredMillion = 100'000'000;
// The position is the number, so Ten has to stay at index 10, where GetUnderTwoNumber looks it up.
constexpr const char* kDigitKeys[] = {"Zero", "One",   "Two",   "Three", "Four", "Five",
                                      "Six",  "Seven", "Eight", "Nine",  "Ten"};

}  // namespace

std::string LocalizationNumberChanger::GetLocalizationUnit(int64_t number) const {
  if (number <= kTenThousand) return ToText(number);
  std::string text;
  if (number > kHundredMillion) {
    // 123,456,789 gives 1 with HundredMillion; the remainder 23,456,789 then gives 2345 with
    // TenThousand.
    text = ToText(number / kHundredMillion) + texts_->GetTextByKey("HundredMillion");
    number %= kHundredMillion;
  }
  if (number >= kTenThousand) text += ToText(number / kTenThousand) + texts_->GetTextByKey("TenThousand");
  return text;
}

std::string LocalizationNumberChanger::GetNumberFromUnitsDigit(int number) const {
  if (HasIndex(kDigitKeys, number)) return texts_->GetTextByKey(kDigitKeys[number]);
  GameLogger::Log(LogLevelEnum::Fatal, Format("Insert GetNumberFromUnitsDigit_ number error : {0}", number));
  return "-";
}

std::string LocalizationNumberChanger::GetUnderTwoNumber(int number) const {
  if (number < 0) return GetUnderTwoNumber(0) + "-";
  if (number > kLargestTwoDigits) return GetUnderTwoNumber(kLargestTwoDigits) + "+";
  if (number < kTen) return GetNumberFromUnitsDigit(number);
  const int tens = number / kTen;
  const int units = number % kTen;
  // 15 gives Ten Five, 20 gives Two Ten and 47 gives Four Ten Seven: a single ten has no One
  // before it, and a zero unit is left out.
  return (tens > 1 ? GetNumberFromUnitsDigit(tens) : "") + GetNumberFromUnitsDigit(kTen) +
         (units > 0 ? GetNumberFromUnitsDigit(units) : "");
}

}  // namespace zandrel
