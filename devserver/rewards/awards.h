// Gives awards to an account, for every feature that pays any.
#pragma once

#include <vector>

#include "devserver/core/realm.h"
#include "devserver/store/chests.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {

// Awarded things that no other record of the account holds.
struct Belongings {
  std::vector<int> Emoticons;
  std::vector<int> FireChests;  // Unopened, oldest first, as ids of the chest table.
  DateTime ChestAcceleratorEnd;
  RECORD(Emoticons, FireChests, ChestAcceleratorEnd)
};

// Raised once a chest's content has been granted.
struct ChestOpened {
  const std::vector<AwardDefine>& Content;
};

// Answers what a client expects as `AppliedAwards`: a group for each award, and for each chest, opened at once, a group
// with its content. A hero of a rarity comes back as the hero drawn, and what the account has no use for with its
// `ExchangeCredit`. Throws for an unknown type or item, which undoes the call.
std::vector<PurchasePackDefine> GrantAwards(Account& account, const std::vector<AwardDefine>& awards);

// Opens one chest of the chest table.
PurchasePackDefine GrantChest(Account& account, int chestId);

// Opens one chest that a store define fills, as a group of that chest kind.
PurchasePackDefine GrantDefinedChest(Account& account, ChestName kind, const DefinedChest& chest);

}  // namespace zandrel::devserver
