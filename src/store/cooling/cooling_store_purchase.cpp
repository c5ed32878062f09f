/*
 * Takes one slot from the click through confirmation, sending and rereading to the rewards.
 * Ordinary goods confirm in the purchase dialog and chests in their info dialog, and both ways
 * meet in Confirm_. From sending until an answer, a failure or ShowAsRead, isSending_ blocks a
 * second purchase. After a success the balances, counts and stock are read again before the
 * rewards play.
 */
#include "store/cooling/cooling_store_purchase.h"

#include <climits>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "app/model/currencies.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_levels.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/common/store_slots.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_parser.h"
#include "store/chests/chest_facade.h"
#include "store/model/cooling_store_steps.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

bool IsHeroGoods(const AwardDefine& award) {
  return HeroAwardTypeChecker::IsHero(award.Type()) && award.AwardItemID != 0;
}

}  // namespace

PurchaseDialogData CoolingStorePurchaseDialogDataBuilder::GetData(CoolingStoreType type, int slotIndex) const {
  const StoreSlotDefine define = defines_->GetSlotDefine(type, slotIndex);
  const AwardDefine& goods = define.AwardDefine;
  std::string warning;
  if (IsHeroGoods(goods)) {
    // The warning informs without blocking: the purchase button stays in either case. Any other
    // state leaves the text empty.
    switch (levels_->GetHeroExpState(goods.AwardItemID)) {
      case HeroExpState::MaxLevel:
        warning = texts_->GetTextByKey("StoreHeroLevelMaxInfo");
        break;
      case HeroExpState::EnoughExpToMaxLevel:
        warning = texts_->GetTextByKey("StoreHeroExpMaxInfo");
        break;
      default:
        break;
    }
  }
  return {.IsFreePayment = false,
          .PanelTitle = texts_->GetTextByKey("StoreConfirmTitle"),
          .PriceData = store_->GetGoodsPriceContent(define.PaymentType, define.Price),
          .GoodsTitle = display_->GetGoodsName(type, slotIndex),
          .WarningText = std::move(warning),
          .GoodsContent = {Handle(awards_->GetInteractiveAwardObject(goods))},
          .IsHidePurchaseButton = false};
}

void CoolingStorePurchaseItemHandler::StartPurchaseFlow(CoolingStoreType type, int slotIndex) {
  // Clicks during a pending purchase are dropped without a message.
  if (isSending_) return;
  if (display_->CheckIsSoldOut(type, slotIndex)) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GoodsSoldOutMsg"});
  }
  const StoreSlotDefine define = defines_->GetSlotDefine(type, slotIndex);
  if (define.AwardDefine.Type() == CommonAwardType::AutoChest) {
    // A chest slot's item ID holds a ChestName, which the parser resolves to the actual chest
    // whose Id the info dialog needs.
    const ChestDefineData& chest =
        chestParser_->GetChestWithRank(static_cast<ChestName>(define.AwardDefine.AwardItemID));
    return chests_->SetUpStoreChestInfo(chest.Id, ToInt(define.Price), define.PaymentType, ChestInfoType::Purchase,
                                        [this, type, slotIndex] { Confirm_(type, slotIndex); });
  }
  purchaseDialog_->Open(dialogData_->GetData(type, slotIndex), [this, type, slotIndex] {
    // The dialog hides whether Confirm_ sent the purchase or refused it for lack of funds.
    Confirm_(type, slotIndex);
    purchaseDialog_->Hide();
  });
}

void CoolingStorePurchaseItemHandler::ForceClosePurchaseDialogs() {
  chests_->CloseChestInfo();
  purchaseDialog_->Hide();
}

// The price counts in whole units, as the server charges it.
void CoolingStorePurchaseItemHandler::Confirm_(CoolingStoreType type, int slotIndex) {
  // Read again at confirmation, so the price checked is the one held now, not the one from when
  // the dialog opened.
  const StoreSlotDefine define = defines_->GetSlotDefine(type, slotIndex);
  // An exact balance is enough: 100 held buys a price of 100, while 99 is refused.
  if (currencies_->GetCurrentCurrency(define.PaymentType) < ToInt(define.Price)) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  }
  // Tests and sets the flag in one step, so a second confirmation sends nothing. It stands after
  // the balance check, whose early return would otherwise leave the flag set and block later
  // purchases.
  if (std::exchange(isSending_, true)) return;
  // Kept for ShowAsRead, which is called without a type.
  sentType_ = type;
  sender_->SendPurchaseProtocol(
      type, slotIndex,
      [this, type](int result, const std::vector<PurchasePackDefine>& awards) { OnAnswer_(type, result, awards); },
      [this, type] {
        // The server may have carried out the purchase even though no answer came, so its state is
        // read again instead of assumed.
        isSending_ = false;
        Refresh_(type, {});
      });
}

void CoolingStorePurchaseItemHandler::OnAnswer_(CoolingStoreType type, int result,
                                                const std::vector<PurchasePackDefine>& awards) {
  // Cleared before the result is looked at, so that a refused purchase can be tried again.
  isSending_ = false;
  if (result != CallResult::kSuccess) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true,
                                       .Content = result == PurchaseStoreItemResult::kAlreadyOwned
                                                      ? "PurchasingUnavailableAlreadyOwned"
                                                      : "PurchaseFailed"});
  }
  // What the rewards change, a hero's cards among them, shows on the goods once they are in.
  Refresh_(type, [this, awards] {
    // The flow-end callback runs a second time here, after the one in Refresh_, so the panel is
    // rebuilt once the rewards are in. The awards are captured by copy, because the reads in
    // between outlast this call.
    rewards_->RegisterOnFlowEndOnce([this] { onPurchaseFlowEnd_(); });
    rewards_->StartFlow(awards);
  });
}

void CoolingStorePurchaseItemHandler::ShowAsRead() {
  // The lost answer can no longer clear the flag, and the store would refuse every later purchase.
  isSending_ = false;
  Refresh_(sentType_, {});
}

// A period that ended meanwhile brings its own stock, so that no slot is offered by the position of another's goods.
void CoolingStorePurchaseItemHandler::Refresh_(CoolingStoreType type, Callback<> then) {
  // The three reads run one after another: balances, then purchase counts, then the stock. Each
  // starts from the end of the one before, so the panel is not rebuilt from a mix of old and new
  // values.
  getCurrency_->RegisterOnEndOfExecuted([this, type, then] {
    sender_->RefreshStoreState(type, [this, type, then] {
      sender_->RefreshStoreDefine(type, [this, then] {
        // The panel reopens with the new counts first, and only then does the caller's next step,
        // such as the rewards, begin.
        onPurchaseFlowEnd_();
        then();
      });
    });
  });
  getCurrency_->Execute();
}

}  // namespace zandrel
