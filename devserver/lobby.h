// The holidays that double a battle's award.
#pragma once

#include "devserver/core/realm.h"
#include "net/protocols/rewards/holiday_doubles.h"

namespace zandrel::devserver {

// What a running holiday of that type adds to `amount`. It counts towards the total of the account's rank.
int TakeHolidayBonus(Account& account, HolidayDoubleType type, int amount);

}  // namespace zandrel::devserver
