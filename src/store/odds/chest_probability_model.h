// The odds of every chest: a list of the chests that a rank can meet, stepping from rank to rank, and for each chest
// the chance of each group of rewards and of each arcane or hero in it, from the chest tables and the servers'
// defines. Nothing here is sent or stored.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/fire_chests.h"
#include "store/model/chest_block_list.h"
#include "store/model/store_goods.h"

namespace zandrel {

class ArcaneDefineTable;
class ChestArcaneAwardDefineTable;
class ChestDefineTable;
class ChestHeroAwardDefineTable;
class ChestIconSettingTable;
class HeroInformationTable;
class LocalizationArenaRankTable;
class LocalizationTextDefineModel;
enum class HeroCountry;
enum class HeroRarity;

struct ChestProbabilitySetting {
  int MaxDisplayRank = 15;
};

enum class ChestProbabilityDetailContentType {
  LegnedTitle,
  EpicTitle,
  RareTitle,
  NormalTitle,
  ArcaneTitle,
  RewardContent
};

struct ChestProbabilityContentRewardData {
  ChestProbabilityDetailContentType TitleType = ChestProbabilityDetailContentType::ArcaneTitle;
  float TotalProbability = 0;  // From 0 to 1.
  std::vector<int> RewardIDs;
};

struct ChestProbabilityDetailContentData {
  ChestProbabilityDetailContentType Type = ChestProbabilityDetailContentType::RewardContent;
  std::string Title;
  float Probability = 0;
};

struct ChestProbabilityChestData {
  ChestName Type = ChestName::Novice;
  int ID = 0;
  Sprite Icon;
};

// The lists of chests and the groups of each, from the chest tables and the servers' defines.
class ChestProbabilityModel {
 public:
  std::string GetRankTitle(int rank) const;
  std::vector<ChestProbabilityChestData> GetChests(int rank) const;
  std::string GetChestName(ChestName type) const;
  // Always arcanes, then legendary, epic, rare and common heroes.
  std::vector<ChestProbabilityContentRewardData> BuildGroups(int rank, ChestName type, int chestId) const;
  std::vector<ChestProbabilityDetailContentData> BuildRows(int rank, ChestName type, int chestId) const;
  std::vector<int> GetHeroIDsInRank(int rank, HeroRarity rarity) const;
  std::vector<int> GetHeroIDsInCountry(HeroCountry country, HeroRarity rarity) const;

 private:
  std::vector<ChestProbabilityContentRewardData> FromOdds_(float arcane, const std::vector<float>& heroes,
                                                           std::vector<int> legends, std::vector<int> epics,
                                                           std::vector<int> rares, std::vector<int> commons) const;
  std::vector<ChestProbabilityContentRewardData> NormalChest_(int rank, int chestId) const;
  std::vector<int> ArcaneIds_() const;

  Inject<ChestProbabilitySetting> setting_;
  Inject<ChestProbabilityBlockListTable> blocked_;
  Inject<ChestDefineTable> chests_;
  Inject<ChestHeroAwardDefineTable> heroAwards_;
  Inject<ChestArcaneAwardDefineTable> arcaneAwards_;
  Inject<ChestIconSettingTable> icons_;
  Inject<GetSpecificHeroChestStoreProtocolModel> specificChests_;
  Inject<GetHeroPoolChestStoreProtocolModel> heroPoolChests_;
  Inject<GetFireChestProbDefineProtocolModel> fireChests_;
  Inject<HeroInformationTable> heroes_;
  Inject<ArcaneDefineTable> arcanes_;
  Inject<LocalizationArenaRankTable> ranks_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
