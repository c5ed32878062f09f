/*
 * A purchase runs from the product check, past the reminder to bind an account, to the store,
 * which answers through one of two callbacks. Fresh receipts and those that the store hands over
 * again end in the same completion callback, so it has to be registered before InitIAP or
 * RestorePurchases. Failures, including goods without a product id, meet in OnPurchaseFailed_.
 */
#include "app/platform/store_iap_handler.h"

#include "app/model/account_info.h"
#include "app/platform/store_iap_presenters.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void StoreIAPHandler::InitIAP(Callback<const std::vector<std::string>&> onSettled) {
  const auto onUnfinished = [this](const std::string& productId, const std::string& receipt) {
    onPurchaseCompletedEvent_({productId}, receipt);
  };
  if (!store_->Initialize(defines_->GetIAPProductIDs(), onUnfinished, std::move(onSettled)))
    Log(LogLevelEnum::Warn, "OnInitializeFailed, error: PurchasingUnavailable");  // As on a desktop without a store.
}

void StoreIAPHandler::RestorePurchases(Callback<const std::vector<std::string>&> onEnd) {
  store_->RestorePurchases([this](const std::string& productId,
                                  const std::string& receipt) { onPurchaseCompletedEvent_({productId}, receipt); },
                           std::move(onEnd));
}

bool StoreIAPHandler::HasProduct(IAPProductType goodsType, int goodsId) {
  if (defines_->HasIAPProductID(goodsType, goodsId)) return true;
  OnPurchaseFailed_(Format("ProductID not define by goodsType: {0}, goodsId: {1}", goodsType, goodsId));
  return false;
}

void StoreIAPHandler::PurchaseProductEvent(IAPProductType goodsType, int goodsId, const StoreListing& listing) {
  if (!HasProduct(goodsType, goodsId)) return;
  // The id and the listing are captured by value, because the dialog may run this after the
  // caller's references are gone. The flag is set only here, so a guest who doesn't confirm is
  // reminded again.
  const auto buy = [this, productId = GetProductID(goodsType, goodsId), listing] {
    isAlreadyRemindBindAccount_ = true;
    BuyProduct_(productId, listing);
  };
  if (isAlreadyRemindBindAccount_ || account_->IsBindingThirdParty) return buy();
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RemainBindAccountWhenPurchase", .OnClickConfirm = buy});
}

void StoreIAPHandler::BuyProduct_(const std::string& productId, const StoreListing& listing) {
  const auto onReceipt = [this, productId](const std::string& receipt) {
    // The completion callback runs inside Guarded so that an error in it doesn't leave the wait
    // panel up.
    Guarded([&] { onPurchaseCompletedEvent_({productId}, receipt); });
    waitPanel_->Hide();
    LogInfo("Success buy product in IAP.");
  };
  const auto onFailed = [this](const std::string& reason) {
    // A cancel or a declined payment is the player's, and a payment on its way comes back at the next start.
    const bool isFault = reason != "UserCancelled" && reason != "PaymentDeclined" && reason != "PaymentPending";
    Log(isFault ? LogLevelEnum::Error : LogLevelEnum::Warn, "OnPurchaseFailed, reason: " + reason);
    OnPurchaseFailed_(reason);
    LogInfo("Failed buy product in IAP.");
  };
  // Shown before the store is asked, since a store may answer within the call, as the unavailable
  // one does; shown afterwards, the panel would cover the screen with nothing left to hide it.
  waitPanel_->Show();
  if (!Guarded([&] { store_->Purchase(productId, listing, onReceipt, onFailed); })) OnPurchaseFailed_("IAP Error");
}

// A cancel is the player's own, and a payment on its way may yet be taken: neither is told as a failed purchase.
void StoreIAPHandler::OnPurchaseFailed_(const std::string& errorCode) {
  waitPanel_->Hide();
  const bool hasFailed = errorCode != "UserCancelled" && errorCode != "PaymentPending";
  const std::string reason = texts_->GetTextByKey(errorCode);
  // "PaymentDeclined" gets the "PurchaseFailed" text, " : " and its own text, while
  // "UserCancelled" gets its own text alone.
  dialogs_->ShowSimpleDialog({.Content = hasFailed ? texts_->GetTextByKey("PurchaseFailed") + " : " + reason : reason});
  // Listeners get the raw code, not the localized text, so they can compare it.
  onPurchaseFailedEvent_(errorCode);
}

}  // namespace zandrel
