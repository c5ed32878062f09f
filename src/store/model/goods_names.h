// What goods and awards are called, and the defines of the chests of chosen heroes.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"
#include "store/model/store_goods.h"

namespace zandrel {

class ArcaneDefineTable;
class ChestParser;
class HeroInformationTable;
class LocalizationTextDefineModel;
class StoreParser;

// The store's groups of goods.
enum class StoreType { Currency, Emoticon, Chest, Daily, HeroPoolChest };
ENUM_NAMES(StoreType, Currency, Emoticon, Chest, Daily, HeroPoolChest)

struct LocalizationStoreGoodsNameSetting {
  zandrel::StoreType StoreType = zandrel::StoreType::Currency;
  int GoodsId = 0;
  std::string Name;
};

// The names of the packs that are always on sale, in the player's language.
class LocalizationStoreGoodsNameTable : public DefineTable<LocalizationStoreGoodsNameSetting> {
 public:
  void LoadLocalization(const std::string& fileName);
  // A miss is logged, and has no name.
  LocalizationStoreGoodsNameSetting GetSetting(StoreType storeType, int goodsId) const;
};

class StoreGoodsNameFacade {
 public:
  // Throws std::out_of_range for the daily goods, which are named by their slot, and an unknown group.
  std::string GetStoreGoodsName(StoreType storeType, int goodsId) const;
  // Empty for the award types that have no name of their own.
  std::string GetGoodsName(CommonAwardType type, int itemId) const;
  std::string GetDailyGoodsName(int slotIndex) const;
  std::string GetChestSubName() const;

 private:
  std::string HeroName_(CommonAwardType type, int heroId) const;

  Inject<LocalizationStoreGoodsNameTable> names_;
  Inject<StoreParser> goods_;
  Inject<GetDailyStoreInfoProtocolModel> daily_;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroInformationTable> heroes_;
  Inject<ArcaneDefineTable> arcanes_;
  Inject<ChestParser> chests_;
};

}  // namespace zandrel
