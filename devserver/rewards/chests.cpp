/*
 * Rolls what a chest contains, without touching any account. DrawChest goes through the chest's
 * pools, finds the row of odds for each and appends the resulting awards. Hero cards are first
 * divided among the rarities and then, like arcane cards, split into stacks that each draw their
 * own item. All randomness comes from the realm.
 */
#include "devserver/rewards/chests.h"

#include <algorithm>
#include <array>
#include <map>

#include "devserver/decks/arcanes.h"
#include "devserver/heroes/catalog.h"
#include "devserver/system_define.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

// Cards come in a few stacks, which are quicker to open than many single ones.
constexpr int kCardsForEachFurtherStack = 8;
constexpr int kMostStacks = 3;

// An empty result means that the chest isn't tied to a country, and DrawHero then filters by none.
std::optional<HeroCountry> CountryOf(ChestName kind) {
  switch (kind) {
    case ChestName::ZeusHeroes:
      return HeroCountry::Zeus;
    case ChestName::EastHeroes:
      return HeroCountry::Xuantian;
    case ChestName::ArthurHeroes:
      return HeroCountry::Arthur;
    case ChestName::OdinHeroes:
      return HeroCountry::Odin;
    default:
      return {};
  }
}

template <class Table>
const auto& RowOf(const Table& table, int id) {
  const auto* row = table.Find(id);
  if (!row) throw std::out_of_range(Format("A chest table has no row {0}", id));
  return *row;
}

// Splits the cards at random without losing any. For 20 cards there are 3 stacks: the first share
// is 6, so it takes 3 to 6, say 5; of the other 15 the next takes 4 to 7, say 6; the last takes
// the remaining 9. With no cards drawItem is never called, so an empty rarity can't make DrawHero
// throw.
template <class DrawItem>
void AddStacks(Realm& realm, std::vector<AwardDefine>& content, CommonAwardType type, int cards, DrawItem drawItem) {
  std::map<int, int> cardsOfItem;
  for (int stacks = std::min(1 + cards / kCardsForEachFurtherStack, kMostStacks); cards > 0; --stacks) {
    const int share = cards / stacks;
    const int size = stacks == 1 ? cards : realm.Random((share + 1) / 2, share + 1);
    // Stacks that draw the same item merge here, which keeps each item to one award.
    cardsOfItem[drawItem()] += size;
    cards -= size;
  }
  for (const auto& [item, count] : cardsOfItem) content.push_back(MakeAward(type, item, count));
}

void AddHeroes(Realm& realm, std::vector<AwardDefine>& content, const ChestDefineData& chest,
               const ChestHeroAwardDefineData& odds) {
  int cardsLeft = odds.TotalHeroReward;
  const auto take = [&](int guaranteed, float percent) {
    // The guaranteed cards and the one extra card on a lucky roll can't exceed what the total
    // still allows.
    const int cards = std::min(guaranteed + (realm.Chance(percent / 100) ? 1 : 0), cardsLeft);
    cardsLeft -= cards;
    return cards;
  };
  // The rarest go first, so they are the last to be cut short by the total; what remains becomes
  // cards of the lowest rarity. Of 20 cards, 1 legend, 3 epics and 5 rares leave 11.
  const int legends = take(odds.LegendChance, odds.ChancesLegend);
  const int epics = take(odds.EpicChance, odds.ChancesEpic);
  const int rares = take(odds.RarityChance, odds.ChancesRarity);
  // Indexed by HeroRarity, so the order must follow its values. It reads cardsLeft, so it has to
  // come after the three takes.
  const std::array cardsOfRarity = {cardsLeft, rares, epics, legends};
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    AddStacks(realm, content, CommonAwardType::Hero, At(cardsOfRarity, rarity),
              [&] { return DrawHero(realm, rarity, chest.ArenaRank, CountryOf(chest.Type)); });
  }
}

void AddArcanes(Realm& realm, std::vector<AwardDefine>& content, const ChestArcaneAwardDefineData& odds) {
  const std::vector<ArcaneIDType> ids = realm.Memory<BoostCatalog>().Arcanes.GetAllIDs();
  // The chance is passed on undivided, as a fraction of 1, whereas the hero odds are percentages.
  AddStacks(realm, content, CommonAwardType::Arcane, odds.Amount + (realm.Chance(odds.Chance) ? 1 : 0),
            [&] { return static_cast<int>(At(ids, realm.Random(0, Count(ids)))); });
}

}  // namespace

ChestCatalog::ChestCatalog() { LoadChestDefines(Chests, Credits, Heroes, Arcanes); }

const ChestDefineData& ChestCatalog::Chest(int chestId) const { return RowOf(Chests, chestId); }

const ChestDefineData& ChestCatalog::Chest(ChestName kind, int arenaRank) const {
  // Ranks above the highest one with chests use that one's chest.
  return Chest(Chests.GetChestId(kind, std::min(arenaRank, SystemDefine().ChestDefine.MaximumChestRank)));
}

std::vector<AwardDefine> DrawChest(Realm& realm, const ChestDefineData& chest) {
  const ChestCatalog& catalog = realm.Memory<ChestCatalog>();
  std::vector<AwardDefine> content;
  for (const ChestAwardTypeData& pool : chest.Awards) {
    if (pool.Type == CommonAwardType::Credit) {
      const ChestCreditAwardDefineData& credits = RowOf(catalog.Credits, pool.Id);
      // Random excludes its upper bound, hence the 1 added to let MaxCredit itself be drawn.
      content.push_back(MakeAward(pool.Type, 0, realm.Random(credits.MinCredit, credits.MaxCredit + 1)));
    } else if (pool.Type == CommonAwardType::Hero) {
      AddHeroes(realm, content, chest, RowOf(catalog.Heroes, pool.Id));
    } else if (pool.Type == CommonAwardType::Arcane) {
      AddArcanes(realm, content, RowOf(catalog.Arcanes, pool.Id));
    }
  }
  return content;
}

int DrawHero(Realm& realm, HeroRarity rarity, int arenaRank, std::optional<HeroCountry> country) {
  std::vector<HeroInformationData> pool = realm.Memory<HeroCatalog>().Heroes.GetInformationDataByRarity(rarity);
  std::erase_if(pool, [&](const HeroInformationData& hero) {
    return !HeroJudgeSetting::CheckIsHuman(hero.HeroId) || (country && hero.Country != *country);
  });
  if (pool.empty()) throw std::out_of_range(Format("There is no {0} hero to draw", rarity));
  // Needs the check for an empty pool above. With minimum ranks 4, 4 and 7, an account of rank 2
  // draws from the two heroes of rank 4, so the second filter always leaves at least one.
  const int firstRank = std::ranges::min(pool, {}, &HeroInformationData::MinimumArenaRank).MinimumArenaRank;
  std::erase_if(pool, [&](const auto& hero) { return hero.MinimumArenaRank > std::max(arenaRank, firstRank); });
  return At(pool, realm.Random(0, Count(pool))).HeroId;
}

}  // namespace zandrel::devserver
