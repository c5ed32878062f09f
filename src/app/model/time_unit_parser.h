// Remaining times as short texts in the player's language.
#pragma once

#include <string>

#include "framework/inject/inject.h"

namespace zandrel {

class LocalizationTextDefineModel;

class TimeUnitParser {
 public:
  // The two largest units: "2d 3h", "3h 5m", "5m 9s", "9s". A second unit of 0 is left out.
  std::string ParseDefaultTime(int seconds) const;
  // Hours and minutes, each left out when 0. The minutes always follow a blank.
  std::string ParseHourMinutesTime(int seconds) const;

 private:
  std::string WithUnit_(int count, const char* unitKey) const;

  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
