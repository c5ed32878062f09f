/*
 * Carries a chest purchase from the dialog's request to the rewards on screen. The dialog reports
 * a chest and a mode, the total price is checked against the balance, and only then is the command
 * sent. The answer's result then picks either a message or the success path, which lowers the
 * shown currency and plays the awards. SetUp has to run before the dialog can ask for a purchase.
 */
#include "store/chests/specific_hero_chest_facade.h"

#include <algorithm>

#include "app/store_observer.h"
#include "engine/base/checked.h"
#include "lobby/currency_bar_facade.h"
#include "store/chests/specific_hero_chest.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr int kTen = 10;

}  // namespace

void SpecificHeroChestFacade::SetUp() {
  dialog_->RegisterOnNeedPurchase(
      [this](int chestId, PurchaseSpecificHeroChestMode mode) { OnNeedPurchase_(chestId, mode); });
}

void SpecificHeroChestFacade::Open(int index) { dialog_->Open(index); }

void SpecificHeroChestFacade::OnUpdate(float deltaTime) { dialog_->OnUpdate(deltaTime); }

void SpecificHeroChestFacade::OnNeedPurchase_(int chestId, PurchaseSpecificHeroChestMode mode) {
  const SpecificChestDefine chest = model_->GetChestDefineByChestID(chestId);
  // The whole batch is priced at once: at 100 a chest, Ten asks for 1000, so a player holding 900
  // is refused before anything is sent.
  const float price = chest.Payment.Price * (mode == PurchaseSpecificHeroChestMode::Ten ? kTen : 1);
  if (!store_->IsCurrencyEnough(chest.Payment.PaymentType, price))
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  purchase_->Send(
      {.ChestID = chestId, .PurchaseMode = mode}, [this](const PurchaseSpecificHeroChestResultPackage& answer) {
        using enum PurchaseSpecificHeroChestResult;
        switch (answer.Result) {
          case Success: {
            const CurrencyType spent = answer.SpendPayment.PaymentType;
            // The amount taken off is what the answer says was spent, not the price worked out
            // above. The floor keeps the bar from going negative: 50 shown less 80 spent gives 0.
            const int shown = currencyBar_->GetCurrentDisplayCurrency(spent) - ToInt(answer.SpendPayment.Price);
            currencyBar_->SetCurrency(spent, std::max(shown, 0));
            if (answer.AppliedAwards.empty()) return;
            // Registered before the flow starts, so that its end cannot be missed.
            rewards_->RegisterOnFlowEndOnce([this] { dialog_->RefreshPriceColor(); });
            return rewards_->StartFlow(answer.AppliedAwards);
          }
          case NotInSchedule:
            return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "StoreExpiredInfo"});
          case CreditIsNotSufficient:
            return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
          case LoadPlayerDataFailed:
          case Unknown:
            return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
        }
      });
}

}  // namespace zandrel
