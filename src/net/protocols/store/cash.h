// Real money: the goods that are always on sale, the platform store's product ids, and interrupted purchases.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct PersistentStoreDefine {
  int GoodsID = 0;
  int AwardType = 0;  // a CommonAwardType
  int AwardCount = 0;
  int PaymentType = 0;  // a CurrencyType
  float Price = 0.0f;
  float Discount = 0.0f;
  RECORD(GoodsID, AwardType, AwardCount, PaymentType, Price, Discount)
};

using GetPersistentStorePackage = PlayerRequest;
struct GetPersistentStoreResultPackage {
  std::string PlayerID;
  std::vector<PersistentStoreDefine> Defines;
  RECORD(PlayerID, Defines)
};
using GetPersistentStoreCommand =
    Command<"GetPersistentStore", Server::App, GetPersistentStorePackage, GetPersistentStoreResultPackage>;

struct PurchasePersistentGoodsPackage {
  std::string PlayerID;
  int GoodsID = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, GoodsID, Payload)
};
using PurchasePersistentGoodsResultPackage = PlayerResultAnswer;
using PurchasePersistentGoodsCommand = Command<"PurchasePersistentGoods", Server::App, PurchasePersistentGoodsPackage,
                                               PurchasePersistentGoodsResultPackage>;

// The kinds of product in the platform store. Not numbered like `ServerStoreType`.
enum class IAPProductType {
  Diamond = 0,
  Ticket = 1,
  GiftPack = 2,
  MonthlyCard = 3,
  MilestoneGiftPack = 4,
  PiggyBank = 5,
  Skin = 6,
};
ENUM_NAMES(IAPProductType, Diamond, Ticket, GiftPack, MonthlyCard, MilestoneGiftPack, PiggyBank, Skin)

struct CashProductIDDefine {
  IAPProductType ProductType = IAPProductType::Diamond;
  int StoreProductID = 0;  // our goods id within ProductType
  std::string ProductID;   // the platform store's id
  // The products whose goods hold some of this one's, as two tiers of one pass: a payment of one of them that waits
  // for the restore asks first before this one is paid for.
  std::vector<std::string> Overlapping;
  RECORD(ProductType, StoreProductID, ProductID, Overlapping)
};

using GetCashProductIDDefinePackage = PlayerRequest;
struct GetCashProductIDDefineResultPackage {
  std::vector<CashProductIDDefine> Defines;
  RECORD(Defines)
};
using GetCashProductIDDefineCommand =
    Command<"GetCashProductIDDefine", Server::App, GetCashProductIDDefinePackage, GetCashProductIDDefineResultPackage>;

enum class ServerStoreType {
  PersistentGoods = 0,
  GiftPack = 1,
  Ticket = 2,
  MonthlyCard = 3,
  MilestoneGiftPack = 4,
  PiggyBank = 5,
  Skin = 6,
};
ENUM_NAMES(ServerStoreType, PersistentGoods, GiftPack, Ticket, MonthlyCard, MilestoneGiftPack, PiggyBank, Skin)

struct ResumePurchaseDefine {
  ServerStoreType StoreType = ServerStoreType::PersistentGoods;
  int GoodsType = 0;
  int GoodsID = 0;
  RECORD(StoreType, GoodsType, GoodsID)

  bool Same(const ResumePurchaseDefine& other) const {
    return StoreType == other.StoreType && GoodsType == other.GoodsType && GoodsID == other.GoodsID;
  }
};

enum class ResumePurchaseResult { Success = 0, HasPurchased = -1, ResumeFailed = -2 };
ENUM_NAMES(ResumePurchaseResult, Success, HasPurchased, ResumeFailed)

// Settles a purchase that was paid but never confirmed.
struct ResumePurchasePackage {
  std::string PlayerID;
  ResumePurchaseDefine PurchaseDefine;
  int Arg1 = 0;         // recorded with the purchase; its meaning depends on the product
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, PurchaseDefine, Arg1, Payload)
};
struct ResumePurchaseResultPackage {
  ResumePurchaseResult Result = ResumePurchaseResult::Success;
  std::vector<PurchasePackDefine> Awards;
  RECORD(Result, Awards)
};
using ResumePurchaseCommand =
    Command<"ResumePurchase", Server::App, ResumePurchasePackage, ResumePurchaseResultPackage>;

}  // namespace zandrel
