// The season pass: a road of levels that the flags of battles climb, its tickets, and the rewards along it.
#pragma once

#include "devserver/core/realm.h"

namespace zandrel::devserver {

constexpr int kNormalLevels = 30;

// One season's progress. A new season starts from nothing, and keeps only the gold that the last one gathered.
struct SeasonPassState {
  int Season = 0;
  int Level = 0;
  int Exp = 0;
  int Tier = 0;
  int ClaimNormalSlot = -1;
  int ClaimTicketSlot = -1;
  int PremiumAwardSlot = kNormalLevels - 1;
  int Gold = 0;
  int PreviousGold = 0;
  RECORD(Season, Level, Exp, Tier, ClaimNormalSlot, ClaimTicketSlot, PremiumAwardSlot, Gold, PreviousGold)
};

// This season's, begun if it wasn't.
SeasonPassState& CurrentPass(Account& account);

// Raised before a battle's flags are counted, for a listener to raise them.
struct BattleFlagsWon {
  int& Flags;
};

// The ticket held this season: 0 none, 1 the ticket, 2 the premium ticket.
int SeasonPassTier(Account& account);
// A battle's flags, once its listeners have had them. Returns what was counted.
int AddSeasonPassFlags(Account& account, int flags);

}  // namespace zandrel::devserver
