// The one place that says whether the player can pay a price, how a price looks, and what goods are called.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class AccountInfo;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;

// The store's groups of goods (store/model/goods_names.h).
enum class StoreType;

struct GoodsNameInfo {
  zandrel::CommonAwardType CommonAwardType = zandrel::CommonAwardType::Credit;
  int ItemID = 0;
};

// Nothing is sold for paid diamonds: such a price, like one in an unknown currency, throws std::out_of_range.
class StoreObserver {
 public:
  // Whether goods can be priced in this currency at all.
  static bool CanSellFor(CurrencyType currencyType);
  // Real money, an ad and nothing can always be paid.
  bool IsCurrencyEnough(CurrencyType currencyType, float amount) const;
  Color GetCurrencyTextColor(CurrencyType currencyType, int amount) const;
  GoodsPriceContentData GetGoodsPriceContent(CurrencyType currencyType, float price) const;

  // What goods are called, as the store installs it when it binds the observer; empty until then, and for the award
  // types that have no name of their own.
  std::string GetGoodsName(const GoodsNameInfo& info) const { return getGoodsName_(info); }
  std::string GetChestSubName() const { return getChestSubName_(); }  // The rank of the chests the player gets now.
  std::string GetStoreGoodsName(StoreType storeType, int goodsId) const {
    return getStoreGoodsName_(storeType, goodsId);
  }
  std::string GetDailyStoreGoodsName(int slotIndex) const { return getDailyStoreGoodsName_(slotIndex); }

  void RegisterGetGoodsNameFunc(std::function<std::string(const GoodsNameInfo&)> func) {
    getGoodsName_ = std::move(func);
  }
  void RegisterGetChestSubNameFunc(std::function<std::string()> func) { getChestSubName_ = std::move(func); }
  void RegisterGetStoreGoodsNameFunc(std::function<std::string(StoreType, int goodsId)> func) {
    getStoreGoodsName_ = std::move(func);
  }
  void RegisterGetDailyStoreGoodsNameFunc(std::function<std::string(int slotIndex)> func) {
    getDailyStoreGoodsName_ = std::move(func);
  }

 private:
  std::string PriceText_(CurrencyType currencyType, float price) const;

  Inject<AccountInfo> account_;
  Inject<PlayerCurrencySettingTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
  std::function<std::string(const GoodsNameInfo&)> getGoodsName_ = [](const GoodsNameInfo&) { return std::string(); };
  std::function<std::string()> getChestSubName_ = [] { return std::string(); };
  std::function<std::string(StoreType, int)> getStoreGoodsName_ = [](StoreType, int) { return std::string(); };
  std::function<std::string(int)> getDailyStoreGoodsName_ = [](int) { return std::string(); };
};

// Vouchers stand in for real money.
class VoucherParser {
 public:
  // The voucher price if this is a real-money price and the player has that many; else the price as it is.
  GoodsPayment ConvertToVoucherPaymentIfPossible(const GoodsPayment& payment) const;
  static float ConvertUSDToVoucher(float usd);

 private:
  Inject<StoreObserver> store_;
};

}  // namespace zandrel
