/*
 * Picks the units for a remaining time by its size and joins the counts with localized unit texts.
 * Times from one hour up to a day are handed on to ParseHourMinutesTime.
 */
#include "app/model/time_unit_parser.h"

#include <algorithm>

#include "framework/localization/localization.h"
#include "framework/time/date_time.h"

namespace zandrel {

std::string TimeUnitParser::ParseDefaultTime(int seconds) const {
  // A negative time counts as 0 and ends up as zero seconds.
  const TimeSpan time = TimeSpan::FromSeconds(std::max(seconds, 0));
  if (time.Days() > 0) {
    if (time.Hours() == 0) return WithUnit_(time.Days(), "ParseDay");
    return texts_->GetTextByKey("RemainTime_2", time.Days(), time.Hours());
  }
  if (time.Hours() > 0) return ParseHourMinutesTime(seconds);
  if (time.Minutes() == 0) return WithUnit_(time.Seconds(), "ParseSecond");
  if (time.Seconds() == 0) return WithUnit_(time.Minutes(), "ParseMinute");
  return texts_->GetTextByKey("RemainHour_2", time.Minutes(), time.Seconds());
}

std::string TimeUnitParser::ParseHourMinutesTime(int seconds) const {
  const TimeSpan time = TimeSpan::FromSeconds(seconds);
  // Days are counted into the hours, so 90000 seconds give 25 hours. Seconds are dropped, and a
  // time under a minute gives an empty text.
  const int hours = static_cast<int>(time.TotalHours());
  std::string text;
  if (hours != 0) text = WithUnit_(hours, "ParseHour");
  if (time.Minutes() != 0) text += " " + WithUnit_(time.Minutes(), "ParseMinute");
  return text;
}

std::string TimeUnitParser::WithUnit_(int count, const char* unitKey) const {
  return std::to_string(count) + texts_->GetTextByKey(unitKey);
}

}  // namespace zandrel
