// What the store page asks of the rest of the lobby: the currency bar, the bag's dots, the reward performance.
#pragma once

#include <vector>

#include "net/protocols/common/awards.h"

namespace zandrel {

struct StoreSetter {
  static void SetUp();
};

// Plays what a purchase on the store page paid, and then refreshes the page, the bag and the lobby's buttons.
void PlayStorePurchaseAwards(const std::vector<PurchasePackDefine>& awards);

}  // namespace zandrel
