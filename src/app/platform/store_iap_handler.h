// Takes real money for goods, through the platform's store. Settling the receipt with the app server is the caller's.
#pragma once

#include <string>
#include <vector>

#include "app/model/purchase_records.h"
#include "app/platform/platform_services.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;
class StoreWaitForPurchasePresenter;

class StoreIAPHandler {
 public:
  using CompletedCallback = Callback<const std::vector<std::string>&, const std::string&>;

  // Once the product ids have been loaded. The purchases that the store hands over again go to the completion callback,
  // and then `onSettled` hears the receipts that the store knows to be settled; so again whenever the store hands over
  // a payment that was on its way.
  void InitIAP(Callback<const std::vector<std::string>&> onSettled);
  // Hands the store's unfinished purchases to the completion callback again, then calls `onEnd` with the receipts that
  // the store knows to be settled.
  void RestorePurchases(Callback<const std::vector<std::string>&> onEnd);
  // With the product ids and the receipt.
  void RegisterOnPurchaseCompletedEvent(CompletedCallback action) { onPurchaseCompletedEvent_ = std::move(action); }
  // After the failure's dialog, with its reason: "UserCancelled" and "PaymentDeclined" took no money.
  void RegisterOnPurchaseFailedEvent(Callback<const std::string&> action) {
    onPurchaseFailedEvent_ = std::move(action);
  }

  // Shows the failure dialog for goods that the store doesn't sell.
  bool HasProduct(IAPProductType goodsType, int goodsId);
  std::string GetProductID(IAPProductType goodsType, int goodsId) const {
    return defines_->GetIAPProductID(goodsType, goodsId);
  }
  // A guest is first reminded, once in a scene, to bind the account. The store's sheet shows the listing.
  void PurchaseProductEvent(IAPProductType goodsType, int goodsId, const StoreListing& listing);
  bool IsPaymentOnItsWay() const { return store_->IsPaymentOnItsWay(); }

 private:
  void BuyProduct_(const std::string& productId, const StoreListing& listing);
  void OnPurchaseFailed_(const std::string& errorCode);

  Inject<IStoreService> store_;
  Inject<GetCashProductIDDefineProtocolModel> defines_;
  Inject<StoreWaitForPurchasePresenter> waitPanel_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  CompletedCallback onPurchaseCompletedEvent_;
  Callback<const std::string&> onPurchaseFailedEvent_;
  bool isAlreadyRemindBindAccount_ = false;
};

}  // namespace zandrel
