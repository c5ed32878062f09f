// What the server knows about arcanes and mastery talents, and an account's arcanes.
#pragma once

#include <vector>

#include "boosts/model/arcane_tables.h"
#include "boosts/model/mastery_tables.h"
#include "devserver/core/realm.h"

namespace zandrel::devserver {

// Get it with `realm.Memory<BoostCatalog>()`.
struct BoostCatalog {
  BoostCatalog();

  // Throws for an unknown arcane or level.
  const ArcaneEffectDefine& ArcaneEffect(ArcaneIDType arcaneId, int level) const;

  ArcaneDefineTable Arcanes;
  DefineTable<ArcaneEffectDefine> ArcaneEffects;
  MasteryDefineTable Mastery;
};

// Raised for each level.
struct ArcaneLeveledUp {
  ArcaneIDType ArcaneID{};
  int PlayerGainedExp = 0;
};

// One that the account doesn't own has its first level. Throws for an unknown arcane.
ArcaneState GetArcaneState(Account& account, ArcaneIDType arcaneId);
bool OwnsArcane(Account& account, ArcaneIDType arcaneId);
// Each card is a point of experience, and the first one unlocks the arcane. At the last level they turn into credits;
// returns how many were paid, for the award's `ExchangeCredit`.
int GrantArcaneCards(Account& account, ArcaneIDType arcaneId, int count);

}  // namespace zandrel::devserver
