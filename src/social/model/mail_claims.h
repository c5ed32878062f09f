// Which mails a claim of all takes, given the room left under each capped currency.
#pragma once

#include <vector>

#include "social/model/mail.h"

namespace zandrel {

// The room left under each capped currency before a claim of all.
struct MailCurrencyRooms {
  int Materia = 0;
  int HonorCoin = 0;
  int CountryEventCoin = 0;
};

struct MailClaimAllSelection {
  std::vector<int> MailIDs;    // In the cache's order.
  bool IsAnyHeldBack = false;  // A capped currency would have gone over, or is over already.
};

// Takes every mail of an uncapped award, and those of a capped currency until the first that would go over its cap;
// none of that currency after it.
MailClaimAllSelection SelectMailsToClaimAll(const std::vector<MailInfo>& mails, MailCurrencyRooms rooms);

}  // namespace zandrel
