// The three rows of packs that are always on sale: credits, diamonds and evolution coins. A pack priced in real money
// goes through the real-money pipeline, and ends with the same request as the others.
#pragma once

#include <vector>

#include "app/model/currencies.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/store/cash.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "store/model/store_goods.h"
#include "store/sections/shop_row.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class LocalizationTextDefineModel;
class PurchaseDialogPresenter;
class StoreObserver;
class StoreParser;
class VoucherParser;

class ShopCurrencyModel {
 public:
  // The cards of one row, by goods id.
  std::vector<ShopCardData> BuildPersistentShopContentData(CommonAwardType awardType, Callback<int> onPurchase) const;

 private:
  Inject<GetPersistentStoreProtocolModel> defines_;
  Inject<StoreObserver> store_;
  Inject<CommonAwardObserver> awards_;
};

class ShopCurrencyBuildHandler {
 public:
  void RegisterOnPurchasePersistentEvent(Callback<int> action) { onPurchase_ = std::move(action); }
  void BuildPersistentContent();
  void Hide();

 private:
  Inject<ShopCurrencyModel> model_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ShopRowView, ShopCreditView> credits_;
  Inject<ShopRowView, ShopDiamondView> diamonds_;
  Inject<ShopRowView, ShopEvoCoinView> evoCoins_;
  Callback<int> onPurchase_;
};

class ShopCurrencyPurchaseHandler {
 public:
  void PurchaseGoods(int goodsId);
  // Once the balances are in.
  void RegisterOnCurrencyUpdated(Callback<> action) { onCurrencyUpdatedEvent_ = std::move(action); }
  void RegisterOnPruchasedCurrencyEvent(Callback<> action) { onPruchasedCurrencyEvent_ = std::move(action); }

 private:
  void CheckPurchaseEnough_();
  void OnReceivedPurchaseProtocol_(const PurchasePersistentGoodsResultPackage& answer);

  Inject<StoreParser> goods_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<PurchaseDialogPresenter> dialog_;
  Inject<DialogObserver> dialogs_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<PurchasePersistentGoodsCommand> purchase_;
  int currentGoodsID_ = 0;
  Callback<> onCurrencyUpdatedEvent_;
  Callback<> onPruchasedCurrencyEvent_;
};

}  // namespace zandrel
