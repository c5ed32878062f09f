// The arena's seasons, which the season pass follows: one for each calendar month.
#pragma once

#include "framework/time/date_time.h"

namespace zandrel::devserver {

struct SeasonWindow {
  int Id = 0;  // Rises by one a month.
  DateTime Start;
  DateTime End;  // The next one's start.
};

SeasonWindow SeasonAt(DateTime time);

}  // namespace zandrel::devserver
