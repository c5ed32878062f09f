/*
 * Checks how a count of seconds becomes short English text, with the unit names coming from the
 * localization loaded into a kernel.
 */
#include "app/model/time_unit_parser.h"

#include <gtest/gtest.h>

#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"

namespace zandrel {
namespace {

TEST(TimeUnitParser, ShowsTheTwoLargestUnits) {
  LanguageSetting::SetLanguage(Language::English);
  Kernel kernel;
  kernel.BindEach<LocalizationTextDefineModel, TimeUnitParser>();
  kernel.Get<LocalizationTextDefineModel>().LoadLocalization();
  const TimeUnitParser& parser = kernel.Get<TimeUnitParser>();

  // A negative count is clamped to zero, a smaller unit of zero is left out, and 86399 loses its
  // last 59 seconds instead of rounding up to a day.
  const std::pair<int, const char*> cases[] = {{-5, "0s"},         {59, "59s"},   {60, "1m"},
                                               {62, "1m 2s"},      {3600, "1h"},  {3720, "1h 2m"},
                                               {86399, "23h 59m"}, {86400, "1d"}, {93600, "1d 2h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(parser.ParseDefaultTime(seconds), text);

  // Hours do not roll over into days here, and the minutes keep their leading space when no hour
  // precedes them.
  EXPECT_EQ(parser.ParseHourMinutesTime(59), "");
  EXPECT_EQ(parser.ParseHourMinutesTime(120), " 2m");
  EXPECT_EQ(parser.ParseHourMinutesTime(90060), "25h 1m");
}

}  // namespace
}  // namespace zandrel
