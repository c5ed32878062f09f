// The daily specials.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// How many slots are offered at an arena rank.
struct DailySlotDefine {
  int PlayerRank = 0;
  int SlotCount = 0;
  RECORD(PlayerRank, SlotCount)
};

using GetDailySlotDefinePackage = PlayerRequest;
// A table with an entry per rank, not the count for this player alone; the reader picks the entry
// that fits the player's rank.
struct GetDailySlotDefineResultPackage {
  std::string PlayerID;
  std::vector<DailySlotDefine> Defines;
  RECORD(PlayerID, Defines)
};
using GetDailySlotDefineCommand =
    Command<"GetDailySlotDefine", Server::App, GetDailySlotDefinePackage, GetDailySlotDefineResultPackage>;

// A catalogue entry, not a slot. DailyStoreInfo says what a slot holds and points back here by
// GoodsID for the price, currency and count.
struct DailyStoreDefine {
  int GoodsID = 0;
  // The lower and upper bound of a level range. Both start at 0.
  int MinimumLevel = 0;
  int MaximumLevel = 0;
  int StoreGoodsType = 0;  // a CommonAwardType
  int ItemID = 0;
  int ItemCount = 0;
  int Payment = 0;  // a CurrencyType
  float Price = 0.0f;
  float Weight = 0.0f;  // in the server's draw
  RECORD(GoodsID, MinimumLevel, MaximumLevel, StoreGoodsType, ItemID, ItemCount, Payment, Price, Weight)
};

using GetDailyStoreDefinePackage = PlayerRequest;
struct GetDailyStoreDefineResultPackage {
  std::string PlayerID;
  int RefreshDiamond = 0;  // the price of a manual refresh
  std::vector<DailyStoreDefine> Defines;
  RECORD(PlayerID, RefreshDiamond, Defines)
};
using GetDailyStoreDefineCommand =
    Command<"GetDailyStoreDefine", Server::App, GetDailyStoreDefinePackage, GetDailyStoreDefineResultPackage>;

// Holds no price, currency or count. To show a slot, find the DailyStoreDefine whose GoodsID
// equals SlotGoods: a slot with SlotGoods 12 takes its Price and ItemCount from the definition
// with GoodsID 12. The entry has no slot number of its own either.
struct DailyStoreInfo {
  int SlotGoods = 0;  // a GoodsID
  int ItemID = 0;
  bool SoldOut = false;
  RECORD(SlotGoods, ItemID, SoldOut)
};

using GetDailyStoreInfoPackage = PlayerRequest;
// The changing half of the store, to be read together with the definitions from
// GetDailyStoreDefine.
struct GetDailyStoreInfoResultPackage {
  std::string PlayerID;
  int RefreshTimes = 0;
  std::string RefreshDate;  // of the next refresh
  std::vector<DailyStoreInfo> DailyStoreInfos;
  RECORD(PlayerID, RefreshTimes, RefreshDate, DailyStoreInfos)
};
using GetDailyStoreInfoCommand =
    Command<"GetDailyStoreInfo", Server::App, GetDailyStoreInfoPackage, GetDailyStoreInfoResultPackage>;

// One call serves both kinds of refresh. The flag starts false, so a request that doesn't set it
// doesn't ask to spend diamonds.
struct RefreshDailyStorePackage {
  std::string PlayerID;
  bool SpendDiamond = false;  // a paid, manual refresh
  RECORD(PlayerID, SpendDiamond)
};
struct RefreshDailyStoreResult {
  // Negative, so it can't be confused with the 0 that `Result` starts with.
  static constexpr int kNotEnoughDiamonds = -2;
};
// Brings the slots and the next date along with the result, so a caller can update its view from
// this answer. RefreshTimes isn't among the fields and comes only with GetDailyStoreInfo.
struct RefreshDailyStoreResultPackage {
  std::string PlayerID;
  int Result = 0;  // `RefreshDailyStoreResult`
  std::string RefreshDate;
  std::vector<DailyStoreInfo> DailyStoreInfos;
  RECORD(PlayerID, Result, RefreshDate, DailyStoreInfos)
};
using RefreshDailyStoreCommand =
    Command<"RefreshDailyStore", Server::App, RefreshDailyStorePackage, RefreshDailyStoreResultPackage>;

struct PurchaseDailyStoreGoodsPackage {
  std::string PlayerID;
  // A slot, not a GoodsID. The same goods id used here would name a different thing.
  int PurchaseSlot = 0;
  RECORD(PlayerID, PurchaseSlot)
};
using PurchaseDailyStoreGoodsResultPackage = PlayerAppliedAwardsAnswer;
using PurchaseDailyStoreGoodsCommand = Command<"PurchaseDailyStoreGoods", Server::App, PurchaseDailyStoreGoodsPackage,
                                               PurchaseDailyStoreGoodsResultPackage>;

}  // namespace zandrel
