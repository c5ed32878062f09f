// Draws the content of chests from the client's own tables, so that a chest holds what its dialog promises.
#pragma once

#include <optional>
#include <vector>

#include "devserver/core/realm.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/store/chest_store.h"
#include "rewards/model/chest_tables.h"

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

// A chest that a store define fills in place of the chest table: a hero-pool or a specific-hero chest. A rarity's or
// the arcanes' number of 1 or more is that many cards, and a smaller one the chance of one card; what is left of
// `HeroNum` is common. The legendary cards are of `Legends`, the others of `Country` or else unlocked at `ArenaRank`.
struct DefinedChest {
  int HeroNum = 0;
  std::vector<float> HeroProb;  // By `HeroRarity`; the common one is not read.
  std::vector<int> Legends;
  CreditPoolAward Credits;
  float ArcaneProb = 0;
  std::optional<HeroCountry> Country;
  int ArenaRank = 0;
};

// Grants nothing. Every item comes once: credits, then heroes by rising rarity, then arcanes.
std::vector<AwardDefine> DrawChest(Realm& realm, const ChestDefineData& chest);
std::vector<AwardDefine> DrawChest(Realm& realm, const DefinedChest& chest);

// The country whose heroes a hero-pool chest holds; none for any other kind.
std::optional<HeroCountry> CountryOf(ChestName kind);

// A hero that is unlocked at the rank; if there is none of that rarity yet, one of the first to be unlocked.
int DrawHero(Realm& realm, HeroRarity rarity, int arenaRank, std::optional<HeroCountry> country = {});

}  // namespace zandrel::devserver
