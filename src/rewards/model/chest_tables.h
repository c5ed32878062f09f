// The shipped tables that say what every chest holds. They need nothing else, so the local server reads them too.
// No lookup throws: a miss is logged and answered with a neutral value.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/chest_name.h"

namespace zandrel {

// "ChestGold": the key of a kind's name.
std::string ChestNameKey(ChestName kind);

// An `AutoChest` award names its kind by number; whole ranges of numbers stand for chests of chosen heroes.
struct SpecificHeroChestChecker {
  static bool IsSpecificHeroChest(CommonAwardType awardType, int itemId);
};
ChestName ChestKindOfNumber(int number);

struct ChestAwardTypeData {
  CommonAwardType Type = CommonAwardType::Credit;
  int Id = 0;  // A row of that type's award table.
};

struct ChestDefineData {
  static constexpr int kNoAward = -1;

  int Id = 0;
  int ArenaRank = 0;
  zandrel::ChestName Type = zandrel::ChestName::Novice;
  int WaitingSec = 0;
  int Fee = 0;
  std::vector<ChestAwardTypeData> Awards;
  std::string ChestName;
  int ChestBannerID = 0;

  int AwardIdOf(CommonAwardType type) const;  // Of the first such award, or `kNoAward`.
};

struct ChestHeroIDData {
  ChestName ChestType = ChestName::Novice;
  int HeroAwardId = ChestDefineData::kNoAward;
};

class ChestDefineTable : public DefineTable<ChestDefineData, &ChestDefineData::Id> {
 public:
  void Load(const std::string& filePath);

  const ChestDefineData& GetDataById(int id) const;
  ChestName GetTypeById(int id) const;
  const ChestDefineData& GetDefine(ChestName chestType, int arenaRank) const;
  int GetChestId(ChestName chestType, int arenaRank) const;  // -1 if there is none.
  std::vector<ChestDefineData> GetChestDefineDatasInRank(int rank) const;
  std::vector<ChestHeroIDData> GetHeroIdAndChestType(int rank) const;

 private:
  const ChestDefineData* FindOrLog_(ChestName chestType, int arenaRank) const;
};

struct ChestCreditAwardDefineData {
  int Id = 0;
  int MinCredit = 0;
  int MaxCredit = 0;
  RECORD(Id, MinCredit, MaxCredit)
};

class ChestCreditAwardDefineTable : public DefineTable<ChestCreditAwardDefineData, &ChestCreditAwardDefineData::Id> {
 public:
  std::string GetCreditRangeText(int id) const;
};

// The file gives a percentage for each rarity: from 100 on it is a number of guaranteed cards, below that a chance.
struct ChestHeroAwardDefineData {
  int Id = 0;
  int TotalHeroReward = 0;
  // Guaranteed cards.
  int LegendChance = 0;
  int EpicChance = 0;
  int RarityChance = 0;
  // As in the file.
  float LegendProbabilityPercent = 0;
  float EpicProbabilityPercent = 0;
  float RarityProbabilityPercent = 0;
  // In percent; 0 where cards are guaranteed.
  float ChancesLegend = 0;
  float ChancesEpic = 0;
  float ChancesRarity = 0;
};

class ChestHeroAwardDefineTable : public DefineTable<ChestHeroAwardDefineData, &ChestHeroAwardDefineData::Id> {
 public:
  void Load(const std::string& filePath);

  const ChestHeroAwardDefineData& GetDefine(int id) const;
  int GetHeroAmount(int id) const;
};

struct ChestArcaneAwardDefineData {
  int Id = 0;
  int Amount = 0;    // Guaranteed cards.
  float Chance = 0;  // From 0 to 1; 0 where cards are guaranteed.
  float Probability = 0;
};

class ChestArcaneAwardDefineTable : public DefineTable<ChestArcaneAwardDefineData, &ChestArcaneAwardDefineData::Id> {
 public:
  void Load(const std::string& filePath);

  int GetAmount(int id) const { return Get_(id).Amount; }
  float GetChance(int id) const { return Get_(id).Chance; }
  float GetProbability(int id) const { return Get_(id).Probability; }
  bool HasChance(int id) const { return GetChance(id) > 0; }

 private:
  const ChestArcaneAwardDefineData& Get_(int id) const;
};

struct ChestBannerTableData {
  int ID = 0;
  std::string Title;
  std::string Supplement;
  RECORD(ID, Supplement, Title)
};

class ChestBannerTable : public DefineTable<ChestBannerTableData, &ChestBannerTableData::ID> {
 public:
  bool CheckHasBanner(int id) const { return Find(id) != nullptr; }
  const std::string& GetTitle(int id) const { return Get_(id).Title; }
  const std::string& GetSupplementMsg(int id) const { return Get_(id).Supplement; }

 private:
  const ChestBannerTableData& Get_(int id) const;
};

// Fills the four tables that are the same in every language. Throws if one is damaged.
void LoadChestDefines(ChestDefineTable& chests, ChestCreditAwardDefineTable& credits, ChestHeroAwardDefineTable& heroes,
                      ChestArcaneAwardDefineTable& arcanes);

}  // namespace zandrel
