// The records of the rotating-stock stores: those of the guild, the contest, the coin event and the country event.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/currency.h"

namespace zandrel {

struct StoreSlotDefine {
  int SlotIndex = 0;
  CurrencyType PaymentType = CurrencyType::USD;
  float Price = 0.0f;
  int Limit = 0;  // purchases allowed in one period
  zandrel::AwardDefine AwardDefine;
  RECORD(SlotIndex, PaymentType, Price, Limit, AwardDefine)
};

struct SlotState {
  int ID = 0;             // the slot's SlotIndex
  int PurchaseCount = 0;  // in the current period
  RECORD(ID, PurchaseCount)
};

// The goods of one period, as a store keeps them on the device until `RefreshTime`.
struct CoolingStoreData {
  int Result = 0;
  std::string RefreshTime;
  std::vector<CurrencyType> PaymentTypes;
  std::vector<StoreSlotDefine> Defines;
  std::string BannerURL;
  RECORD(Result, RefreshTime, PaymentTypes, Defines, BannerURL)
};

// The `Result` of each kind's purchase ("PurchaseGuildStoreItem" and the like), whose answer is an `AwardsAnswer`.
struct PurchaseStoreItemResult {
  static constexpr int kNoSuchSlot = 2;
  static constexpr int kSoldOut = 3;
  static constexpr int kAlreadyOwned = -4;  // goods that can be owned only once
  static constexpr int kNotEnoughCurrency = 5;
};

struct StoreSlotsAnswer {
  std::vector<StoreSlotDefine> Slots;
  RECORD(Slots)
};

struct StoreStateAnswer {
  std::string RefreshTime;  // when the stock is next renewed
  std::vector<SlotState> States;
  RECORD(RefreshTime, States)
};

}  // namespace zandrel
