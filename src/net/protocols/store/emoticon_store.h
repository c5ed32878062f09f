// The emoticons on sale.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The store is read with two calls: GetEmoticonStoreDefine gives the definitions with item,
// currency and price, and GetEmoticonStore gives the goods on sale now. A purchase then names a
// slot and is answered with the applied awards.
struct EmoticonStoreDefine {
  int GoodsID = 0;
  int ItemID = 0;
  int PaymentType = 0;  // a CurrencyType
  float Price = 0.0f;
  RECORD(GoodsID, ItemID, PaymentType, Price)
};

using GetEmoticonStoreDefinePackage = PlayerRequest;
struct GetEmoticonStoreDefineResultPackage {
  std::string PlayerID;
  std::vector<EmoticonStoreDefine> Defines;
  RECORD(PlayerID, Defines)
};
using GetEmoticonStoreDefineCommand =
    Command<"GetEmoticonStoreDefine", Server::App, GetEmoticonStoreDefinePackage, GetEmoticonStoreDefineResultPackage>;

using GetEmoticonStorePackage = PlayerRequest;
// Plain integers without item or price, which is why the definitions are needed as well to show an
// offer.
struct GetEmoticonStoreResultPackage {
  std::string PlayerID;
  std::vector<int> StoreGoods;  // the goods on sale now
  RECORD(PlayerID, StoreGoods)
};
using GetEmoticonStoreCommand =
    Command<"GetEmoticonStore", Server::App, GetEmoticonStorePackage, GetEmoticonStoreResultPackage>;

// Buys by slot, not by the GoodsID of a definition, so the two numbers must not be swapped.
// GoodsSlot starts at 0, and a request that leaves it unset reads as one for slot 0.
struct PurchaseEmoticonGoodsPackage {
  std::string PlayerID;
  int GoodsSlot = 0;
  RECORD(PlayerID, GoodsSlot)
};
using PurchaseEmoticonGoodsResultPackage = AppliedAwardsAnswer;
using PurchaseEmoticonGoodsCommand =
    Command<"PurchaseEmoticonGoods", Server::App, PurchaseEmoticonGoodsPackage, PurchaseEmoticonGoodsResultPackage>;

}  // namespace zandrel
