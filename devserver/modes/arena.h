// An account's place on the arena ladder and on the trophy road.
#pragma once

#include "app/model/arena_tables.h"
#include "devserver/core/realm.h"

namespace zandrel::devserver {

// Get it with `realm.Memory<ArenaCatalog>()`.
struct ArenaCatalog {
  ArenaCatalog() { LoadArenaDefines(Credits, Road, Ranks, HeroChoices); }

  ArenaCreditBuffTable Credits;
  ArenaDefineTable Road;
  ArenaRankDefineTable Ranks;
  ArenaSelectHeroDefineTable HeroChoices;
};

struct ArenaStanding {
  int Rank = 1;
  int Trophies = 0;
  int HighestTrophies = 0;
  int ClaimIndex = 0;
  RECORD(Rank, Trophies, HighestTrophies, ClaimIndex)
};

// The rank follows the trophies up and down. They stop at 0: returns by how much they did change.
int AddTrophies(Account& account, int change);
// Those with which the account's last season ended: 0 before its first has ended.
int LastSeasonTrophies(Account& account);

}  // namespace zandrel::devserver
