// Stocks of thirty goods, which the store's rebuilds are tested and measured with.
#pragma once

#include "net/protocols/common/awards.h"
#include "net/protocols/common/store_slots.h"
#include "net/protocols/store/skin_store.h"

namespace zandrel {

// Three groups of ten card skins, two skins in turn, the first for `price` skin coins and each after it for one more.
inline GetSkinStoreDefineResultPackage ThirtyCardSkins(int price) {
  GetSkinStoreDefineResultPackage stock;
  for (int goods = 0; goods < 30; ++goods) {
    stock.Defines.push_back({.GroupID = 900 + goods / 10,
                             .SlotID = goods,
                             .SkinGoodsID = 9000 + goods,
                             .SkinType = SkinStoreType::PokerSkin,
                             .SkinID = 1 + goods % 2,
                             .Payment = {CurrencyType::SkinCoin, static_cast<float>(price + goods)}});
  }
  return stock;
}

// Five credits and a hero in turn, two of each a period, the first for `price` event coins and each after it for one
// more.
inline CoolingStoreData ThirtyCoolingGoods(int price) {
  CoolingStoreData stock{.Result = 0};
  for (int slot = 0; slot < 30; ++slot) {
    stock.Defines.push_back(
        {.PaymentType = CurrencyType::EventCoin,
         .Price = static_cast<float>(price + slot),
         .Limit = 2,
         .AwardDefine = {.AwardType = static_cast<int>(slot % 2 ? CommonAwardType::Hero : CommonAwardType::Credit),
                         .AwardItemID = slot % 2 ? 10012 : 0,
                         .AwardNumber = 5}});
  }
  return stock;
}

}  // namespace zandrel
