// Draws the content of chests from the client's own tables, so that a chest holds what its dialog promises.
#pragma once

#include <optional>
#include <vector>

#include "devserver/core/realm.h"
#include "heroes/model/hero_ids.h"
#include "store/model/chest_tables.h"

namespace zandrel::devserver {

// Get it with `realm.Memory<ChestCatalog>()`. Its lookups throw for an unknown chest.
struct ChestCatalog {
  ChestCatalog();

  const ChestDefineData& Chest(int chestId) const;
  const ChestDefineData& Chest(ChestName kind, int arenaRank) const;  // At most of the highest chest rank.

  ChestDefineTable Chests;
  ChestCreditAwardDefineTable Credits;
  ChestHeroAwardDefineTable Heroes;
  ChestArcaneAwardDefineTable Arcanes;
};

// Grants nothing. Every item comes once: credits, then heroes by rising rarity, then arcanes.
std::vector<AwardDefine> DrawChest(Realm& realm, const ChestDefineData& chest);

// A hero that is unlocked at the rank; if there is none of that rarity yet, one of the first to be unlocked.
int DrawHero(Realm& realm, HeroRarity rarity, int arenaRank, std::optional<HeroCountry> country = {});

}  // namespace zandrel::devserver
