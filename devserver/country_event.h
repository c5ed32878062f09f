// The country event's seasons, which other events ask after: a week each, with the free choice of a country for its
// first three days and two hours of calculation at its end.
#pragma once

#include <cstdint>

#include "devserver/core/realm.h"
#include "framework/time/date_time.h"

namespace zandrel::devserver {

struct CountrySeason {
  int64_t Id = 0;
  DateTime Start;
  DateTime ForcedAssignment;  // From here on only a random country can be joined.
  DateTime End;
  DateTime CalculateResultEnd;  // The next season's start.
};

CountrySeason CountrySeasonAt(DateTime time);

// Whether the account has joined a country in the season that runs now.
bool IsInCountryEvent(Account& account);

}  // namespace zandrel::devserver
