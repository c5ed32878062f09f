/*
 * Turns a chest's definition into a list of awards by random draws, without granting them. Both
 * DrawChest overloads, one for chests of the table and one for chests that a store defines, bring
 * their numbers into the form of CardOdds and share AddHeroes and AddArcanes. These settle how
 * many cards there are, and AddStacks then splits them into stacks and draws one item for each
 * stack. The randomness comes from the realm, whose Random leaves out its upper bound.
 */
#include "devserver/store/chests.h"

#include <algorithm>
#include <array>
#include <map>

#include "devserver/app/system_define.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/heroes/catalog.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

// Cards come in a few stacks, which are quicker to open than many single ones.
constexpr int kCardsForEachFurtherStack = 8;
constexpr int kMostStacks = 3;

// Turns a missing row into an exception that names the id, so that callers can use the row
// unchecked.
template <class Table>
const auto& RowOf(const Table& table, int id) {
  const auto* row = table.Find(id);
  if (!row) throw std::out_of_range(Format("A chest table has no row {0}", id));
  return *row;
}

// `drawItem` runs once for each stack, not for each card, and not at all for 0 cards. So a rarity
// without cards never reaches DrawHero, which throws if it has no hero to draw.
template <class DrawItem>
void AddStacks(Realm& realm, std::vector<AwardDefine>& content, CommonAwardType type, int cards, DrawItem drawItem) {
  std::map<int, int> cardsOfItem;
  // 7 cards make one stack, 8 make two, and 16 or more make three.
  for (int stacks = std::min(1 + cards / kCardsForEachFurtherStack, kMostStacks); cards > 0; --stacks) {
    const int share = cards / stacks;
    // Each stack but the last takes from half to all of an even share. Of 20 cards in three stacks
    // the first gets 3 to 6; if it gets 4, the next gets 4 to 8 of the 16 left, and the last takes
    // the rest, so that the sum is exact.
    const int size = stacks == 1 ? cards : realm.Random((share + 1) / 2, share + 1);
    // Stacks that draw the same item are merged into one award.
    cardsOfItem[drawItem()] += size;
    cards -= size;
  }
  for (const auto& [item, count] : cardsOfItem) content.push_back(MakeAward(type, item, count));
}

// Some cards for sure, and perhaps one more.
struct CardOdds {
  int Guaranteed = 0;
  double Chance = 0;
};

// A store define's number: 1 or more is that many cards, less the chance of one.
CardOdds OddsOf(float number) { return number >= 1 ? CardOdds{ToInt(number), 0} : CardOdds{0, std::max(number, 0.f)}; }

// Shares `total` cards out, the most precious rarity first, and draws each card's hero of its rarity.
template <class DrawOfRarity>
void AddHeroes(Realm& realm, std::vector<AwardDefine>& content, int total, CardOdds legend, CardOdds epic,
               CardOdds rare, DrawOfRarity draw) {
  // Each take lowers what is left for the next, so the order of the calls sets who goes short.
  // With 5 cards in total and 1 legendary, 2 epic and 4 rare ones sure, the rare get only 2 and
  // the common none.
  int cardsLeft = total;
  const auto take = [&](CardOdds odds) {
    const int cards = std::min(odds.Guaranteed + (realm.Chance(odds.Chance) ? 1 : 0), cardsLeft);
    cardsLeft -= cards;
    return cards;
  };
  const int legends = take(legend);
  const int epics = take(epic);
  const int rares = take(rare);
  // In the order of HeroRarity, by which it is indexed; the common cards are what the others left.
  const std::array cardsOfRarity = {cardsLeft, rares, epics, legends};
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    AddStacks(realm, content, CommonAwardType::Hero, At(cardsOfRarity, rarity), [&] { return draw(rarity); });
  }
}

// In these rows LegendChance, EpicChance and RarityChance are counts of sure cards, while the
// Chances fields are percentages for one more: 25 becomes a chance of 0.25.
void AddHeroes(Realm& realm, std::vector<AwardDefine>& content, const ChestDefineData& chest,
               const ChestHeroAwardDefineData& odds) {
  const auto percent = [](float value) -> double { return value / 100; };
  AddHeroes(realm, content, odds.TotalHeroReward, {odds.LegendChance, percent(odds.ChancesLegend)},
            {odds.EpicChance, percent(odds.ChancesEpic)}, {odds.RarityChance, percent(odds.ChancesRarity)},
            [&](HeroRarity rarity) { return DrawHero(realm, rarity, chest.ArenaRank, CountryOf(chest.Type)); });
}

// Every arcane is equally likely; neither the chest's rank nor its country matters.
void AddArcanes(Realm& realm, std::vector<AwardDefine>& content, CardOdds odds) {
  const std::vector<ArcaneIDType> ids = realm.Memory<BoostCatalog>().Arcanes.GetAllIDs();
  AddStacks(realm, content, CommonAwardType::Arcane, odds.Guaranteed + (realm.Chance(odds.Chance) ? 1 : 0),
            [&] { return static_cast<int>(At(ids, realm.Random(0, Count(ids)))); });
}

}  // namespace

ChestCatalog::ChestCatalog() { LoadChestDefines(Chests, Credits, Heroes, Arcanes); }

const ChestDefineData& ChestCatalog::Chest(int chestId) const { return RowOf(Chests, chestId); }

const ChestDefineData& ChestCatalog::Chest(ChestName kind, int arenaRank) const {
  // Ranks above the highest chest rank get that rank's chest.
  return Chest(Chests.GetChestId(kind, std::min(arenaRank, SystemDefine().ChestDefine.MaximumChestRank)));
}

std::vector<AwardDefine> DrawChest(Realm& realm, const ChestDefineData& chest) {
  const ChestCatalog& catalog = realm.Memory<ChestCatalog>();
  std::vector<AwardDefine> content;
  // The awards follow the order of the chest's pools, and a pool of another type adds nothing.
  for (const ChestAwardTypeData& pool : chest.Awards) {
    if (pool.Type == CommonAwardType::Credit) {
      const ChestCreditAwardDefineData& credits = RowOf(catalog.Credits, pool.Id);
      // The +1 lets MaxCredit itself be drawn.
      content.push_back(MakeAward(pool.Type, 0, realm.Random(credits.MinCredit, credits.MaxCredit + 1)));
    } else if (pool.Type == CommonAwardType::Hero) {
      AddHeroes(realm, content, chest, RowOf(catalog.Heroes, pool.Id));
    } else if (pool.Type == CommonAwardType::Arcane) {
      const ChestArcaneAwardDefineData& arcanes = RowOf(catalog.Arcanes, pool.Id);
      AddArcanes(realm, content, {arcanes.Amount, arcanes.Chance});
    }
  }
  return content;
}

std::vector<AwardDefine> DrawChest(Realm& realm, const DefinedChest& chest) {
  std::vector<AwardDefine> content;
  if (chest.Credits.Max >= 1) {
    content.push_back(MakeAward(CommonAwardType::Credit, 0, realm.Random(chest.Credits.Min, chest.Credits.Max + 1)));
  }
  // A list too short for a rarity counts as 0 for it. With HeroNum 10 and HeroProb {0, 3, 1, 0.1}
  // there are 3 rare cards, 1 epic, a legendary one time in ten, and 5 or 6 common.
  const auto odds = [&](HeroRarity rarity) {
    return OddsOf(HasIndex(chest.HeroProb, rarity) ? At(chest.HeroProb, rarity) : 0);
  };
  AddHeroes(realm, content, chest.HeroNum, odds(HeroRarity::Legend), odds(HeroRarity::Epic), odds(HeroRarity::Rarity),
            [&](HeroRarity rarity) {
              // A chest that names no legendary heroes draws them like the other rarities.
              if (rarity == HeroRarity::Legend && !chest.Legends.empty()) {
                return At(chest.Legends, realm.Random(0, Count(chest.Legends)));
              }
              return DrawHero(realm, rarity, chest.ArenaRank, chest.Country);
            });
  AddArcanes(realm, content, OddsOf(chest.ArcaneProb));
  return content;
}

// An empty result lifts the country filter in DrawHero, so a new kind bound to one country needs
// its own case here.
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

int DrawHero(Realm& realm, HeroRarity rarity, int arenaRank, std::optional<HeroCountry> country) {
  std::vector<HeroInformationData> pool = realm.Memory<HeroCatalog>().Heroes.GetInformationDataByRarity(rarity);
  // `pool` is a copy, so the catalog keeps the heroes erased here.
  std::erase_if(pool, [&](const HeroInformationData& hero) {
    return !HeroJudgeSetting::CheckIsHuman(hero.HeroId) || (country && hero.Country != *country);
  });
  // Must come before the minimum below, which is undefined for an empty pool.
  if (pool.empty()) throw std::out_of_range(Format("There is no {0} hero to draw", rarity));
  const int firstRank = std::ranges::min(pool, {}, &HeroInformationData::MinimumArenaRank).MinimumArenaRank;
  // The limit is at least the lowest rank in the pool, so one hero or more remains. With heroes of
  // ranks 3, 5 and 7, arena rank 6 leaves the first two, and rank 1 still leaves the first.
  std::erase_if(pool, [&](const auto& hero) { return hero.MinimumArenaRank > std::max(arenaRank, firstRank); });
  return At(pool, realm.Random(0, Count(pool))).HeroId;
}

}  // namespace zandrel::devserver
