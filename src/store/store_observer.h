// The one place that says whether the player can pay a price, how a price looks, and what goods are called.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"
#include "store/model/goods_names.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class AccountInfo;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class StoreGoodsNameFacade;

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

  // Empty for the award types that have no name of their own.
  std::string GetGoodsName(const GoodsNameInfo& info) const;
  std::string GetChestSubName() const;  // The rank of the chests that the player gets now.
  std::string GetStoreGoodsName(StoreType storeType, int goodsId) const;
  std::string GetDailyStoreGoodsName(int slotIndex) const;

 private:
  std::string PriceText_(CurrencyType currencyType, float price) const;

  Inject<AccountInfo> account_;
  Inject<PlayerCurrencySettingTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<StoreGoodsNameFacade> names_;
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
