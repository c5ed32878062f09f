/*
 * Turns the rows of the shipped chest files into typed records and answers lookups on them. A
 * chest row names its awards as pairs of type and id, and the id leads on to the credit, hero or
 * arcane table. Percentages are split at load time into guaranteed cards and a chance, so the
 * getters only read finished values. Until a table is loaded its lookups find nothing.
 */
#include "rewards/model/chest_tables.h"

#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr LogLevelEnum kFatal = LogLevelEnum::Fatal;
constexpr float kCertainPercent = 100;
constexpr std::string_view kNoHeroAward = "Not found ChestHeroAwardDefineTable. ID= {0}";

// Treats the name as a row of one cell, so that it is read by the same rule as an enum that fills
// a cell of its own.
template <class Enum>
Enum EnumNamed(const std::string& name) {
  return CsvRow(name).Get<Enum>(0);
}

// Reads five pairs from columns 5 to 14: the types stand in columns 5, 7, 9, 11 and 13, each with
// its id in the next column. A "-" skips its own pair only, so pairs after it still count.
std::vector<ChestAwardTypeData> ParseAwards(const CsvRow& row) {
  constexpr int kFirstColumn = 5;
  constexpr int kPairs = 5;
  std::vector<ChestAwardTypeData> awards;
  for (int column = kFirstColumn; column < kFirstColumn + 2 * kPairs; column += 2) {
    if (row.Text(column) == "-") continue;
    // "Pool" is cut from the cell before it is parsed, so "HeroPool" reads as `Hero`.
    awards.push_back({EnumNamed<CommonAwardType>(Replace(row.Text(column), "Pool", "")), row.Int(column + 1)});
  }
  return awards;
}

int GuaranteedCount(float percent) { return ToInt(percent / kCertainPercent); }
float ChancePercent(float percent) { return percent > 0 && percent < kCertainPercent ? percent : 0; }

}  // namespace

std::string ChestNameKey(ChestName kind) { return Format("Chest{0}", kind); }

// The range is half open: `SpecificHero1000` belongs to it, `FireChestNormal` doesn't. It rests on
// the enum's numbers, so a kind numbered between the two counts as a specific hero chest.
bool SpecificHeroChestChecker::IsSpecificHeroChest(CommonAwardType awardType, int itemId) {
  return awardType == CommonAwardType::AutoChest && itemId >= static_cast<int>(ChestName::SpecificHero1000) &&
         itemId < static_cast<int>(ChestName::FireChestNormal);
}

// Folds a number in the range to the start of its part: those below `SpecificHero1500` become
// `SpecificHero1000`, the others `SpecificHero1500`. A number outside the range is cast as it is,
// even if no kind has it.
ChestName ChestKindOfNumber(int number) {
  const auto kind = static_cast<ChestName>(number);
  if (!SpecificHeroChestChecker::IsSpecificHeroChest(CommonAwardType::AutoChest, number)) return kind;
  return kind < ChestName::SpecificHero1500 ? ChestName::SpecificHero1000 : ChestName::SpecificHero1500;
}

int ChestDefineData::AwardIdOf(CommonAwardType type) const {
  const ChestAwardTypeData* award = FindBy(Awards, &ChestAwardTypeData::Type, type);
  return award ? award->Id : kNoAward;
}

void ChestDefineTable::Load(const std::string& filePath) {
  DefineTable::Load(filePath, [](const CsvRow& row) {
    // Columns 5 to 14 belong to `ParseAwards`, so the fields here go on at column 15.
    return ChestDefineData{.Id = row.Int(0),
                           .ArenaRank = row.Int(1),
                           .Type = row.Get<ChestName>(2),
                           .WaitingSec = row.Int(3),
                           .Fee = row.Int(4),
                           .Awards = ParseAwards(row),
                           .ChestName = row.Text(15),
                           .ChestBannerID = row.Int(16)};
  });
}

const ChestDefineData& ChestDefineTable::GetDataById(int id) const {
  return GetOrBlank(id, "Not found ChestDefineData. ID: {0}", kFatal);
}

ChestName ChestDefineTable::GetTypeById(int id) const {
  return GetOrBlank(id, "Not found ChestName. ID: {0}", kFatal).Type;
}

const ChestDefineData& ChestDefineTable::GetDefine(ChestName chestType, int arenaRank) const {
  // Static, because the reference returned must outlive the call.
  static const ChestDefineData kBlank;
  const ChestDefineData* chest = FindOrLog_(chestType, arenaRank);
  return chest ? *chest : kBlank;
}

int ChestDefineTable::GetChestId(ChestName chestType, int arenaRank) const {
  const ChestDefineData* chest = FindOrLog_(chestType, arenaRank);
  return chest ? chest->Id : -1;
}

std::vector<ChestDefineData> ChestDefineTable::GetChestDefineDatasInRank(int rank) const {
  std::vector<ChestDefineData> chests;
  for (const ChestDefineData& chest : Rows()) {
    if (chest.ArenaRank == rank) chests.push_back(chest);
  }
  return chests;
}

std::vector<ChestHeroIDData> ChestDefineTable::GetHeroIdAndChestType(int rank) const {
  std::vector<ChestHeroIDData> heroAwards;
  for (const ChestDefineData& chest : GetChestDefineDatasInRank(rank)) {
    // A chest without a hero award stays in the list with `kNoAward`, which `GetHeroAmount` takes
    // as 0 cards.
    heroAwards.push_back({GetTypeById(chest.Id), chest.AwardIdOf(CommonAwardType::Hero)});
  }
  return heroAwards;
}

const ChestDefineData* ChestDefineTable::FindOrLog_(ChestName chestType, int arenaRank) const {
  // The table is keyed by id, so a pair of kind and rank needs a pass over the rows. The first
  // match in the table's order wins.
  for (const ChestDefineData& chest : Rows()) {
    if (chest.Type == chestType && chest.ArenaRank == arenaRank) return &chest;
  }
  Log(kFatal, Format("Not found ChestDefineTable. ChestType= {0}, Rank= {1}", chestType, arenaRank));
  return nullptr;
}

std::string ChestCreditAwardDefineTable::GetCreditRangeText(int id) const {
  const auto* credits = FindOrLog(id, "Not found ChestCreditAwardDefineTable. ID= {0}", kFatal);
  return credits ? Format("{0} - {1}", credits->MinCredit, credits->MaxCredit) : "0";
}

void ChestHeroAwardDefineTable::Load(const std::string& filePath) {
  DefineTable::Load(filePath, [](const CsvRow& row) {
    const float legend = row.Float(2);
    const float epic = row.Float(3);
    const float rarity = row.Float(7);
    return ChestHeroAwardDefineData{.Id = row.Int(0),
                                    .TotalHeroReward = row.Int(1),
                                    .LegendChance = GuaranteedCount(legend),
                                    .EpicChance = GuaranteedCount(epic),
                                    .RarityChance = GuaranteedCount(rarity),
                                    .LegendProbabilityPercent = legend,
                                    .EpicProbabilityPercent = epic,
                                    .RarityProbabilityPercent = rarity,
                                    .ChancesLegend = ChancePercent(legend),
                                    .ChancesEpic = ChancePercent(epic),
                                    .ChancesRarity = ChancePercent(rarity)};
  });
}

const ChestHeroAwardDefineData& ChestHeroAwardDefineTable::GetDefine(int id) const {
  // An unknown id takes the first row. An empty table has no first row, so it is asked for a blank
  // one instead.
  return Rows().empty() ? GetOrBlank(id, kNoHeroAward, kFatal) : GetOrFirst(id, kNoHeroAward, kFatal);
}

int ChestHeroAwardDefineTable::GetHeroAmount(int id) const {
  // `kNoAward` is what `AwardIdOf` gives for a chest without heroes, so it is answered before the
  // lookup, which would log a miss. Unlike in `GetDefine`, an unknown id doesn't borrow the first
  // row's number.
  return id == ChestDefineData::kNoAward ? 0 : GetOrBlank(id, kNoHeroAward, kFatal).TotalHeroReward;
}

void ChestArcaneAwardDefineTable::Load(const std::string& filePath) {
  DefineTable::Load(filePath, [](const CsvRow& row) {
    // 200 percent is a share of 2: `Amount` 2 and `Chance` 0. 30 percent gives `Amount` 0 and
    // `Chance` 0.3. `Probability` holds the share in both cases.
    const float share = row.Float(1) / kCertainPercent;
    return ChestArcaneAwardDefineData{
        .Id = row.Int(0), .Amount = ToInt(share), .Chance = share < 1 ? share : 0, .Probability = share};
  });
}

const ChestArcaneAwardDefineData& ChestArcaneAwardDefineTable::Get_(int id) const {
  return GetOrBlank(id, "Not found ChestArcaneAwardDefineTable. ID= {0}", kFatal);
}

const ChestBannerTableData& ChestBannerTable::Get_(int id) const {
  return GetOrBlank(id, "Not found ChestBannerTable. ID= {0}", kFatal);
}

// The tables are loaded one after another, so when one throws, those before it are already filled
// and those after it are untouched.
void LoadChestDefines(ChestDefineTable& chests, ChestCreditAwardDefineTable& credits, ChestHeroAwardDefineTable& heroes,
                      ChestArcaneAwardDefineTable& arcanes) {
  chests.Load(ShippedDataPath("Chest/TierChestDefine.csv"));
  credits.Load(ShippedDataPath("Chest/TierChestCreditAward.csv"));
  heroes.Load(ShippedDataPath("Chest/TierChestHeroAward.csv"));
  arcanes.Load(ShippedDataPath("Chest/TierChestArcaneAward.csv"));
}

}  // namespace zandrel
