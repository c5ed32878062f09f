// The shipped tables of the arena ladder. They need nothing else, so the local server reads them too. A missing key is
// logged and answered with a neutral value.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"
#include "framework/records/record.h"

namespace zandrel {

// Ranks count from 1, in rising order. Rank 0, the qualifying stage, has no row.
struct ArenaRankDefineData {
  int Rank = 0;
  int TrophiesRequired = 0;
  RECORD(Rank, TrophiesRequired)
};

class ArenaRankDefineTable : public DefineTable<ArenaRankDefineData, &ArenaRankDefineData::Rank> {
 public:
  int ConvertTrophiesToRank(int trophies) const;
  int GetRankTrophiesRequired(int rank) const;  // A rank above the highest counts as the highest.
  int GetMaxRank() const { return Last_().Rank; }
  int GetMaxTrophies() const { return Last_().TrophiesRequired; }
  const std::vector<ArenaRankDefineData>& GetRankDefines() const { return Rows(); }

 private:
  ArenaRankDefineData Last_() const;
};

// All but `SelectHero` have the numbers of their CommonAwardType.
enum class ArenaRewardType { Credit, Diamond, Hero, Chest, AutoChest, Emoticon, ChestAccelerator, Arcane, SelectHero };
ENUM_NAMES(ArenaRewardType, Credit, Diamond, Hero, Chest, AutoChest, Emoticon, ChestAccelerator, Arcane, SelectHero)

struct ArenaRewardDefineData {
  int Order = 0;  // From 1; rewards are claimed in this order.
  ArenaRewardType RewardType = ArenaRewardType::Credit;
  int RewardID = 0;  // The item; for `SelectHero` a row of the select-hero table.
  int RewardNumber = 0;
  int TrophiesRequired = 0;
  RECORD(Order, RewardType, RewardID, RewardNumber, TrophiesRequired)
};

// The trophy road.
class ArenaDefineTable : public DefineTable<ArenaRewardDefineData, &ArenaRewardDefineData::Order> {
 public:
  // Both bounds are included.
  std::vector<ArenaRewardDefineData> GetRewardDefinesInTrophiesBound(int lowerBoundTrophies,
                                                                     int upperBoundTrophies) const;
};

struct ArenaCreditBuffData {
  int Rank = 0;
  int CoinBuff = 0;
  RECORD(Rank, CoinBuff)
};

class ArenaCreditBuffTable : public DefineTable<ArenaCreditBuffData, &ArenaCreditBuffData::Rank> {
 public:
  int GetRewardCoin(int rank) const;  // The credits that a win pays.
};

struct ArenaSelectHeroDefineData {
  int RewardID = 0;
  int HeroID1 = 0;
  int HeroID2 = 0;
  RECORD(RewardID, HeroID1, HeroID2)
};

class ArenaSelectHeroDefineTable : public DefineTable<ArenaSelectHeroDefineData, &ArenaSelectHeroDefineData::RewardID> {
 public:
  std::array<int, 2> GetHeroIDs(int rewardID) const;
};

struct LocalizationArenaRankData {
  int Rank = 0;
  std::string Title;
  std::string ThemeTitle;  // The league that the rank belongs to.
  RECORD(Rank, Title, ThemeTitle)
};

class LocalizationArenaRankTable : public DefineTable<LocalizationArenaRankData, &LocalizationArenaRankData::Rank> {
 public:
  const LocalizationArenaRankData& GetNameData(int rank) const;
};

// Fills the four tables that are the same in every language. Throws if one is damaged.
void LoadArenaDefines(ArenaCreditBuffTable& credits, ArenaDefineTable& road, ArenaRankDefineTable& ranks,
                      ArenaSelectHeroDefineTable& heroChoices);

class ArenaAllDefinesLoader {
 public:
  // Every table, in the current language.
  void Load();

 private:
  Inject<LocalizationArenaRankTable> names_;
  Inject<ArenaCreditBuffTable> credits_;
  Inject<ArenaDefineTable> road_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<ArenaSelectHeroDefineTable> heroChoices_;
};

}  // namespace zandrel
