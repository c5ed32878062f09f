#include "skins/store/skin_store_handlers.h"

#include "app/model/purchase_records.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "skins/model/skin_store.h"
#include "skins/store/skin_store_presenters.h"
#include "skins/store/skin_store_views.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

// A price in dollars goes the road of real money, which pays in vouchers when they cover it; the voucher payload
// alone would leave the sandbox's receipt unused.
void SkinPurchaseHandler::Purchase(const SkinStoreDefine& define, Callback<> onBought, Callback<> onPurchased) {
  onBought_ = std::move(onBought);
  onPurchased_ = std::move(onPurchased);
  const GoodsPayment payment = define.Payment;
  if (!store_->IsCurrencyEnough(payment.PaymentType, static_cast<float>(ToInt(payment.Price)))) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  }
  const auto request = [define](const std::string& payload) {
    return PurchaseSkinPackage{.SkinType = define.SkinType, .SkinGoodsID = define.SkinGoodsID, .Payload = payload};
  };
  const auto onAnswer = [this, define](const PurchaseSkinResultPackage& answer) { OnAnswer_(define, answer); };
  if (payment.PaymentType != CurrencyType::USD) {
    return purchase_->Send(request(""), onAnswer, [this, define](const std::exception&) { OnLost_(define); });
  }
  cash_->StartFlow<PurchaseSkinCommand>(
      {.IAPGoodsType = IAPProductType::Skin,
       .IAPGoodsID = define.SkinGoodsID,
       .Price = ToText(payment.Price),
       .Name = texts_->GetTextByKey(SkinKindTextsOf(define.SkinType).TagTitle),
       .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildSkinStoreDefine(define.SkinGoodsID)},
      *purchase_, request, onAnswer, [this, define] { OnLost_(define); });
}

void SkinPurchaseHandler::OnAnswer_(const SkinStoreDefine& define, const PurchaseSkinResultPackage& answer) {
  // Only a payment in money waits for the restore; a price in coins or diamonds was simply not taken.
  if (answer.Result != CallResult::kSuccess) {
    const bool isPaidInMoney = define.Payment.PaymentType == CurrencyType::USD;
    return dialogs_->ShowSimpleDialog(
        {.UseMsgKey = true, .Content = isPaidInMoney ? "PurchaseFailedResumeApp" : "PurchaseFailed"});
  }
  onBought_();
  RecordBagTip_(define);
  rewards_->RegisterOnFlowEndOnce([this] { Refresh_({}); });
  rewards_->StartFlow(answer.AppliedAwards);
}

// The server may have sold it, or kept a payment that it refused to deliver for the restore: what sold it closes, what
// the player owns and has left is read back, and nothing is sent again.
void SkinPurchaseHandler::OnLost_(const SkinStoreDefine& define) {
  onBought_();
  Refresh_([this, define] {
    if (parser_->HasPurchasedSkin(define)) RecordBagTip_(define);
  });
}

// A card skin or board bought is new in the bag until it is looked at.
void SkinPurchaseHandler::RecordBagTip_(const SkinStoreDefine& define) {
  if (define.SkinType == SkinStoreType::PokerSkin) pokerTips_->RecordNeedTipSkinID(define.SkinID);
  if (define.SkinType == SkinStoreType::SkillBoard) boardTips_->RecordNeedTipSkinID(define.SkinID);
}

void SkinPurchaseHandler::Refresh_(Callback<> onRead) {
  chain_.Run({getBattleSkins_, getHeroSkins_, updateCurrency_}, [this, onRead] {
    onRead();
    remainCoins_->RefreshPanel();
    onPurchased_();
  });
}

}  // namespace zandrel
