/*
 * Works out which chests to list for a rank and what each can give. BuildGroups picks one of four
 * sources by the chest's type: the specific hero defines, the hero pool defines, the fire chest
 * defines or the award tables. Each source ends in the same five groups, arcanes first and then
 * heroes from legendary to common, so BuildRows can turn them into headings and rewards without
 * knowing where they came from. The model keeps no results: each call reads the injected tables
 * and packages anew.
 */
#include "store/odds/chest_probability_model.h"

#include <algorithm>

#include "app/model/arena_tables.h"
#include "boosts/model/arcane_tables.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_tables.h"
#include "rewards/model/chest_parser.h"
#include "rewards/model/chest_tables.h"

namespace zandrel {

namespace {

using enum ChestProbabilityDetailContentType;

// The hero pool chests are recognised by this range of numbers, and the offset from its first one
// gives the country, so the enum's order carries meaning.
constexpr int kFirstHeroPool = static_cast<int>(ChestName::ZeusHeroes);
constexpr int kLastHeroPool = static_cast<int>(ChestName::OdinHeroes);

float Clamped(float probability) { return std::clamp(probability, 0.f, 1.f); }
// A list shorter than four reads as zero for the missing rarities, which BuildRows then leaves
// out.
float OddsAt(const std::vector<float>& odds, std::size_t index) { return index < odds.size() ? odds[index] : 0.f; }

// The strings are lookup keys, so they have to match the text table letter for letter. The default
// case serves the arcane group.
const char* GroupKey(ChestProbabilityDetailContentType type) {
  switch (type) {
    case LegnedTitle:
      return "ChestProbabilityLeagendaryChance";
    case EpicTitle:
      return "ChestProbabilityEpicChance";
    case RareTitle:
      return "ChestProbabilityRareChance";
    case NormalTitle:
      return "ChestProbabilityCommonChance";
    default:
      return "ChestProbabilityArcaneChance";
  }
}

// Relies on the fire chests standing together in the enum, from Normal to Lucky.
bool IsFireChest(ChestName type) { return type >= ChestName::FireChestNormal && type <= ChestName::FireChestLucky; }
bool IsHeroPool(ChestName type) {
  return static_cast<int>(type) >= kFirstHeroPool && static_cast<int>(type) <= kLastHeroPool;
}
bool IsSpecificHero(ChestName type) {
  return type == ChestName::SpecificHero1000 || type == ChestName::SpecificHero1500;
}

}  // namespace

std::string ChestProbabilityModel::GetRankTitle(int rank) const {
  // Tested first, so the rank table is asked only for ranks from 1 to MaxDisplayRank - 1, which is
  // 1 to 14 by default.
  if (rank < 1) return texts_->GetTextByKey("ArenaRankNovicenQualifying");
  if (rank >= setting_->MaxDisplayRank) return texts_->GetTextByKey("ChestProbabilityArenaRankLeague");
  return ranks_->GetNameData(rank).Title;
}

std::vector<ChestProbabilityChestData> ChestProbabilityModel::GetChests(int rank) const {
  std::vector<ChestProbabilityChestData> chests;
  for (const ChestDefineData& chest : chests_->GetChestDefineDatasInRank(rank)) {
    // The block list applies to the chest table's entries only; the chests added below do not pass
    // through it.
    if (blocked_->IsBlocked(chest.Type)) continue;
    chests.push_back({chest.Type, chest.Id, icons_->GetChestRankIcon(chest.Type)});
  }
  for (const SpecificChestItemDefine& item : specificChests_->GetPackage().Defines) {
    const int id = item.ChestDefine.ChestID;
    // The define carries just a number, and the kind derived from it is what later sends
    // BuildGroups to the specific hero branch.
    chests.push_back({ChestKindOfNumber(id), id, icons_->GetChestRankIcon(id)});
  }
  for (const HeroPoolChestStoreDefine& define : heroPoolChests_->GetPackage().Defines) {
    // Here the chest's id is itself the ChestName value, which BuildGroups relies on when it
    // computes the country from the id.
    const auto type = static_cast<ChestName>(define.ChestID);
    chests.push_back({type, define.ChestID, icons_->GetChestRankIcon(type)});
  }
  // Fire chests have no define to walk through, so the four are named one by one; a new kind needs
  // an entry here and a place in IsFireChest's range.
  for (const ChestName type :
       {ChestName::FireChestNormal, ChestName::FireChestLegend, ChestName::FireChestArcane, ChestName::FireChestLucky})
    chests.push_back({type, static_cast<int>(type), icons_->GetChestRankIcon(type)});
  return chests;
}

std::string ChestProbabilityModel::GetChestName(ChestName type) const {
  // The specific hero chests share one name, whichever of the two types it is.
  return texts_->GetTextByKey(IsSpecificHero(type) ? "ChestSpecificHero" : ChestNameKey(type));
}

// Returns every arcane in the table, whatever the chest or the rank.
std::vector<int> ChestProbabilityModel::ArcaneIds_() const {
  std::vector<int> ids;
  for (const ArcaneIDType id : arcanes_->GetAllIDs()) ids.push_back(static_cast<int>(id));
  return ids;
}

std::vector<int> ChestProbabilityModel::GetHeroIDsInRank(int rank, HeroRarity rarity) const {
  std::vector<int> ids;
  for (const HeroInformationData& hero : heroes_->GetHeroesInformation()) {
    // At rank 5, a hero with a minimum rank of 5 is listed and one with 6 is not.
    if (hero.HeroRarity == rarity && HeroJudgeSetting::CheckIsHuman(hero.HeroId) && hero.MinimumArenaRank <= rank)
      ids.push_back(hero.HeroId);
  }
  return ids;
}

std::vector<int> ChestProbabilityModel::GetHeroIDsInCountry(HeroCountry country, HeroRarity rarity) const {
  std::vector<int> ids;
  for (const HeroInformationData& hero : heroes_->GetHeroesInformation()) {
    if (hero.HeroRarity == rarity && HeroJudgeSetting::CheckIsHuman(hero.HeroId) && hero.Country == country)
      ids.push_back(hero.HeroId);
  }
  return ids;
}

// Odds by index: 0 common, 1 rare, 2 epic, 3 legendary.
std::vector<ChestProbabilityContentRewardData> ChestProbabilityModel::FromOdds_(
    float arcane, const std::vector<float>& heroes, std::vector<int> legends, std::vector<int> epics,
    std::vector<int> rares, std::vector<int> commons) const {
  // The order of the groups is the order on the screen. Each chance is clamped by itself and they
  // need not add up to 1, since a chest can hold several rewards.
  return {{ArcaneTitle, Clamped(arcane), ArcaneIds_()},
          {LegnedTitle, Clamped(OddsAt(heroes, 3)), std::move(legends)},
          {EpicTitle, Clamped(OddsAt(heroes, 2)), std::move(epics)},
          {RareTitle, Clamped(OddsAt(heroes, 1)), std::move(rares)},
          {NormalTitle, Clamped(OddsAt(heroes, 0)), std::move(commons)}};
}

// Adds up the chest's awards by kind. A chest may have several arcane or hero awards, so the sums
// can pass 1 and are clamped at the end: two awards with a legendary chance of 0.6 each make 1.2,
// shown as 1.
std::vector<ChestProbabilityContentRewardData> ChestProbabilityModel::NormalChest_(int rank, int chestId) const {
  const ChestDefineData& chest = chests_->GetDataById(chestId);
  // All five groups are there from the start with a chance of zero, so the result has the same
  // shape even when the chest has no arcanes or no heroes.
  std::vector<ChestProbabilityContentRewardData> groups{
      {ArcaneTitle}, {LegnedTitle}, {EpicTitle}, {RareTitle}, {NormalTitle}};
  float arcaneTotal = 0;
  bool hasArcaneChance = false;
  float legend = 0, epic = 0, rare = 0, common = 0;
  bool hasHeroes = false;
  for (const ChestAwardTypeData& award : chest.Awards) {
    if (award.Type == CommonAwardType::Arcane) {
      const float probability = arcaneAwards_->GetProbability(award.Id);
      hasArcaneChance |= probability > 0;
      arcaneTotal += probability;
    } else if (award.Type == CommonAwardType::Hero) {
      hasHeroes = true;
      const ChestHeroAwardDefineData& row = heroAwards_->GetDefine(award.Id);
      // The table holds percentages: 25 becomes 0.25, and anything above 100 counts as 1.
      const float l = Clamped(row.LegendProbabilityPercent / 100.f);
      const float e = Clamped(row.EpicProbabilityPercent / 100.f);
      const float r = Clamped(row.RarityProbabilityPercent / 100.f);
      legend += l;
      epic += e;
      rare += r;
      // Common heroes fill what the rarer ones leave, so their chance is all or nothing. With 4
      // heroes and chances of 0.05, 0.2 and 1, 2.75 are left, cut to 2, so a common hero is
      // certain. With 1 hero and a rare chance of 0.3, 0.7 is cut to 0 and the award adds nothing.
      common += static_cast<int>(static_cast<float>(row.TotalHeroReward) - l - e - r) >= 1 ? 1.f : 0.f;
    }
  }
  if (hasArcaneChance) groups[0] = {ArcaneTitle, Clamped(arcaneTotal), ArcaneIds_()};
  if (hasHeroes) {
    groups[1] = {LegnedTitle, Clamped(legend), GetHeroIDsInRank(rank, HeroRarity::Legend)};
    groups[2] = {EpicTitle, Clamped(epic), GetHeroIDsInRank(rank, HeroRarity::Epic)};
    groups[3] = {RareTitle, Clamped(rare), GetHeroIDsInRank(rank, HeroRarity::Rarity)};
    groups[4] = {NormalTitle, Clamped(common), GetHeroIDsInRank(rank, HeroRarity::Normal)};
  }
  return groups;
}

// The type decides the branch, and chestId finds the record within it. The rank plays no part for
// hero pool chests.
std::vector<ChestProbabilityContentRewardData> ChestProbabilityModel::BuildGroups(int rank, ChestName type,
                                                                                  int chestId) const {
  if (IsSpecificHero(type)) {
    const SpecificChestDefine chest = specificChests_->GetChestDefineByChestID(chestId);
    std::vector<float> odds = chest.HeroProb;
    // Brings the list to four entries, so that index 0 can be written even if the define has none.
    // Common is then set to 1 whatever was sent: {0, 0.5, 0.1} becomes {1, 0.5, 0.1, 0}, and the
    // legendary group drops out of the rows.
    odds.resize(4);
    odds[0] = 1;
    return FromOdds_(chest.ArcaneProb, odds, chest.Heroes, GetHeroIDsInRank(rank, HeroRarity::Epic),
                     GetHeroIDsInRank(rank, HeroRarity::Rarity), GetHeroIDsInRank(rank, HeroRarity::Normal));
  }
  if (IsHeroPool(type)) {
    const std::vector<HeroPoolChestStoreDefine>& defines = heroPoolChests_->GetPackage().Defines;
    const auto found = std::ranges::find(defines, chestId, &HeroPoolChestStoreDefine::ChestID);
    if (found == defines.end()) LogError(Format("Not Found HeroPoolChestStoreDefine By chestID: {0}", chestId));
    // An unknown id is logged and the first define stands in for it, or a default one if the list
    // is empty. The country below still comes from the requested id.
    const HeroPoolChestStoreDefine chest =
        found != defines.end() ? *found : (defines.empty() ? HeroPoolChestStoreDefine{} : defines.front());
    // HeroCountry has to number its countries from 0 in the same order as the pool chests: the
    // first pool chest gives 0, the next one 1.
    const auto country = static_cast<HeroCountry>(chestId - kFirstHeroPool);
    std::vector<float> odds = chest.HeroProb;
    odds.resize(4);
    odds[0] = 1;
    return FromOdds_(chest.ArcaneProb, odds, chest.Heroes, GetHeroIDsInCountry(country, HeroRarity::Epic),
                     GetHeroIDsInCountry(country, HeroRarity::Rarity),
                     GetHeroIDsInCountry(country, HeroRarity::Normal));
  }
  if (IsFireChest(type)) {
    // The rank counts twice here: it selects the odds and also limits the heroes listed. The odds
    // are passed on as they come, common included.
    const FireChestRankProbDefine chest = fireChests_->GetData(type, rank);
    return FromOdds_(chest.ArcaneProb, chest.HeroProb, GetHeroIDsInRank(rank, HeroRarity::Legend),
                     GetHeroIDsInRank(rank, HeroRarity::Epic), GetHeroIDsInRank(rank, HeroRarity::Rarity),
                     GetHeroIDsInRank(rank, HeroRarity::Normal));
  }
  return NormalChest_(rank, chestId);
}

std::vector<ChestProbabilityDetailContentData> ChestProbabilityModel::BuildRows(int rank, ChestName type,
                                                                                int chestId) const {
  std::vector<ChestProbabilityDetailContentData> rows;
  for (const ChestProbabilityContentRewardData& group : BuildGroups(rank, type, chestId)) {
    // Drops groups that cannot occur, so neither their heading nor their rewards appear.
    if (group.TotalProbability <= 0) continue;
    rows.push_back({group.TitleType, texts_->GetTextByKey(GroupKey(group.TitleType)), group.TotalProbability});
    // An even split: a total of 0.2 over 8 heroes gives 0.025 each. The floor of 1 avoids dividing
    // by zero when a group has no ids; its heading then stands alone.
    const float each = group.TotalProbability / static_cast<float>(std::max<std::size_t>(group.RewardIDs.size(), 1));
    for (const int id : group.RewardIDs) {
      // The group's type decides which table the id is looked up in.
      const std::string name = group.TitleType == ArcaneTitle
                                   ? arcanes_->GetArcaneDefine(static_cast<ArcaneIDType>(id)).Name
                                   : heroes_->GetHeroName(id);
      rows.push_back({RewardContent, name, each});
    }
  }
  return rows;
}

}  // namespace zandrel
