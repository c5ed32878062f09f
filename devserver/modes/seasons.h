// The arena's seasons, which the season pass and the ranking boards follow: one for each calendar month.
#pragma once

#include "devserver/core/realm.h"
#include "framework/time/date_time.h"

namespace zandrel::devserver {

inline constexpr int kNoviceTrophies = 1000;

struct SeasonWindow {
  int Id = 0;  // Rises by one a month.
  DateTime Start;
  DateTime End;  // The next one's start.
};

SeasonWindow SeasonAt(DateTime time);

// Those who have never reached kNoviceTrophies are ranked on the novices' board.
bool IsNovice(Account& account);

// Raised on an account whose season has just ended, before its trophies are cut back.
struct SeasonEnded {
  int SeasonId = 0;
};

}  // namespace zandrel::devserver
