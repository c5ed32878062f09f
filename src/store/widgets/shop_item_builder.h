// Makes an award into the picture of goods that the store shows.
#pragma once

#include "rewards/model/award_content.h"
#include "store/model/goods_names.h"

namespace zandrel {

class ArcaneParser;
class HeroParser;
class HeroUnitParser;
class Object;
class ShopItemView;
struct ShopHeroItemData;

class CommonAwardStoreDataProcessor {
 public:
  // A new root. Throws std::out_of_range for what is never sold: `Chest`, `DrawHero`, and `Hero` without a hero.
  Object& GetStoreAwardObject(const StandardCommonAwardData& award) const;
  ShopHeroItemData ConvertAwardDefineToShopHeroItemData(const StandardCommonAwardData& award) const;

 private:
  void Fill_(ShopItemView& item, const StandardCommonAwardData& award) const;
  void AddFeaturedHero_(ShopItemView& item, int chestId) const;

  Inject<CommonAwardContentDataProcessor> contents_;
  Inject<StoreGoodsNameFacade> names_;
  Inject<HeroParser> heroes_;
  Inject<HeroUnitParser> heroUnits_;
  Inject<ArcaneParser> arcanes_;
  Inject<GetSpecificHeroChestStoreProtocolModel> heroChests_;
};

}  // namespace zandrel
