/*
 * Lists the always-on-sale packs in three rows and carries one purchase from tap to paid-out
 * balance. The row builder turns each pack into a card whose tap hands its goods id to the
 * registered callback. The purchase handler takes such an id, shows the confirm dialog, checks the
 * balance when the button is pressed, and sends the request either directly or through the cash
 * flow. Both ways end in the same answer handler, which refreshes the balances before it reports
 * success.
 */
#include "store/sections/currency_section.h"

#include "app/model/purchase_records.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/store/cash.h"
#include "rewards/common_award_observer.h"
#include "store/model/goods_names.h"
#include "store/model/store_goods.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialog.h"

namespace zandrel {

// Filters the whole pack table by award type and keeps the table's order, so a type with no packs
// gives an empty list rather than an error.
std::vector<ShopCardData> ShopCurrencyModel::BuildPersistentShopContentData(CommonAwardType awardType,
                                                                            Callback<int> onPurchase) const {
  std::vector<ShopCardData> cards;
  for (const PersistentStoreDefine& define : defines_->GetDefines()) {
    if (define.AwardType != static_cast<int>(awardType)) continue;
    // The goods id is copied into the click action because the action outlives the loop variable
    // it comes from.
    cards.push_back(
        {.Item = {
             .GoodsName = store_->GetStoreGoodsName(StoreType::Currency, define.GoodsID),
             .GoodsObject = &awards_->GetAwardStoreObject({awardType, 0, define.AwardCount}),
             .Price = store_->GetGoodsPriceContent(static_cast<CurrencyType>(define.PaymentType), define.Price),
             .OnClickAction = [onPurchase, goodsId = define.GoodsID] { onPurchase(goodsId); },
         }});
  }
  return cards;
}

// Each card gets its own copy of the purchase callback, so the callback has to be registered
// before this runs; one registered later reaches the cards only at the next build.
void ShopCurrencyBuildHandler::BuildPersistentContent() {
  const auto build = [this](ShopRowView& row, CommonAwardType type, const char* titleKey) {
    row.SetTitle(texts_->GetTextByKey(titleKey));
    row.SetContent(model_->BuildPersistentShopContentData(type, onPurchase_));
    row.Show();
  };
  build(*credits_, CommonAwardType::Credit, "StoreCreditTitle");
  build(*diamonds_, CommonAwardType::PaidDiamond, "StoreDiamondTitle");
  build(*evoCoins_, CommonAwardType::EvoCoin, "StoreEvolutionStoneTitle");
}

void ShopCurrencyBuildHandler::Hide() {
  credits_->Hide();
  diamonds_->Hide();
  evoCoins_->Hide();
}

void ShopCurrencyPurchaseHandler::PurchaseGoods(int goodsId) {
  currentGoodsID_ = goodsId;
  const PersistentStoreDefine define = goods_->GetPersistentStoreDefineByGoodsId(goodsId);
  // The converted price is for display only: the free flag and the later balance check both read
  // the pack's own payment and price.
  const GoodsPayment shown =
      vouchers_->ConvertToVoucherPaymentIfPossible({static_cast<CurrencyType>(define.PaymentType), define.Price});
  const AwardDefine award{.AwardType = define.AwardType, .AwardItemID = goodsId, .AwardNumber = define.AwardCount};
  dialog_->SetContent({.IsFreePayment = static_cast<CurrencyType>(define.PaymentType) == CurrencyType::Free,
                       .PanelTitle = texts_->GetTextByKey("StoreConfirmTitle"),
                       .PriceData = store_->GetGoodsPriceContent(shown.PaymentType, shown.Price),
                       .GoodsTitle = store_->GetStoreGoodsName(StoreType::Currency, goodsId),
                       .FreeText = texts_->GetTextByKey("Free"),
                       .GoodsContent = contents_->BuildPackContent({award})});
  dialog_->RegisterOnClickPurchaseButtonEvent([this] { CheckPurchaseEnough_(); });
  dialog_->Show();
}

// Runs on the dialog's button, not on the card's tap, so the balance is judged at the moment of
// paying. When it is short the dialog stays open behind the message.
void ShopCurrencyPurchaseHandler::CheckPurchaseEnough_() {
  const PersistentStoreDefine define = goods_->GetPersistentStoreDefineByGoodsId(currentGoodsID_);
  const auto payment = static_cast<CurrencyType>(define.PaymentType);
  if (!store_->IsCurrencyEnough(payment, define.Price)) {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
    return;
  }
  // A local copy ties the request to this pack even if another pack is opened, and the member
  // overwritten, before the request is built.
  const int goodsId = currentGoodsID_;
  const auto request = [goodsId](const std::string& payload) {
    return PurchasePersistentGoodsPackage{.GoodsID = goodsId, .Payload = payload};
  };
  const auto onAnswer = [this](const PurchasePersistentGoodsResultPackage& answer) {
    OnReceivedPurchaseProtocol_(answer);
  };
  // Only a price in USD goes on to the cash flow, which is given the same command, request builder
  // and answer handler as used here.
  if (payment != CurrencyType::USD) return purchase_->Send(request("Persistent purchase"), onAnswer);
  cash_->StartFlow<PurchasePersistentGoodsCommand>(
      {.IAPGoodsType = IAPProductType::Diamond,
       .IAPGoodsID = goodsId,
       .Price = ToText(define.Price),
       .Name = store_->GetStoreGoodsName(StoreType::Currency, goodsId),
       .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildPersistentGoodsDefine(goodsId)},
      *purchase_, request, onAnswer, [this] { dialog_->Hide(); });
}

void ShopCurrencyPurchaseHandler::OnReceivedPurchaseProtocol_(const PurchasePersistentGoodsResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess) {
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
    return;
  }
  // The callback is registered before Execute so that it is in place when the display queue ends.
  // A refused purchase returns above, leaving balances and dialog as they were.
  updateCurrency_->RegisterOnEndOfExecuted([this] {
    onCurrencyUpdatedEvent_();
    onPruchasedCurrencyEvent_();
    // No reward performance follows, which would end a HideAfterSuccess.
    dialog_->Hide();
  });
  updateCurrency_->Execute();
}

}  // namespace zandrel
