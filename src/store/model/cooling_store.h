// The rotating-stock stores: the guild's, the contest's honour store, the coin event's and the country event's. Each
// kind has numbered slots (goods, price, a limit per period) and a state (what was bought this period, and when the
// stock turns over). The stock is kept on the device and asked for again only when the period has changed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/model/cooling_store_type.h"
#include "framework/time/date_time.h"
#include "net/protocols/common/store_slots.h"

namespace zandrel {

struct CoolingStoreState {
  int Result = 0;
  std::string RefreshTime;  // the end of the current period
  std::vector<SlotState> States;
};

// The stock of every kind. Once stored, a slot is known by its position: `SlotIndex` is rewritten to it.
class CoolingStoreDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(CoolingStoreType type, CoolingStoreData data);
  // Empty for a kind that has no stock yet.
  std::vector<StoreSlotDefine> GetAllSlotDefine(CoolingStoreType type) const;
  std::vector<CurrencyType> GetAllCurrencyTypes(CoolingStoreType type) const;
  // An empty define for a slot that the stock doesn't have.
  StoreSlotDefine GetSlotDefine(CoolingStoreType type, int slotIndex) const;
  bool CheckHasDefine(CoolingStoreType type) const;
  // The period the stock was fetched for; the earliest date without a stock.
  DateTime GetRefreshTime(CoolingStoreType type) const;
  // False without a stock.
  bool IsReceiveSuccess(CoolingStoreType type) const;
  std::string GetBannerURL(CoolingStoreType type) const;

 private:
  const CoolingStoreData* Find_(CoolingStoreType type) const;

  std::map<CoolingStoreType, CoolingStoreData> datas_;
};

class CoolingStoreStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(CoolingStoreType type, CoolingStoreState state) { storeStates_[type] = std::move(state); }
  bool HasState(CoolingStoreType type) const { return storeStates_.contains(type); }
  // The earliest date without a state.
  DateTime GetRefreshTime(CoolingStoreType type) const;
  // 0 for a slot that nobody has bought this period.
  int GetPurchaseTimes(CoolingStoreType type, int slotID) const;
  // False without a state.
  bool IsReceiveSuccess(CoolingStoreType type) const;

 private:
  std::map<CoolingStoreType, CoolingStoreState> storeStates_;
};

}  // namespace zandrel
