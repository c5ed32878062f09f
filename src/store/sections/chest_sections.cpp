/*
 * Builds the cards of the two chest sections and sends the purchases made from them. Each build
 * turns the chest definitions into locked cards, cards for sale or no card at all, then replaces
 * the section's content. A tap on a card for sale opens an info dialog, or for a specific hero's
 * chest runs the registered action. The dialog's button leads to a purchase handler, which checks
 * the currency, sends the request and plays the awards once the answer reports success.
 */
#include "store/sections/chest_sections.h"

#include "app/model/game_clock.h"
#include "app/store_observer.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/chest_parser.h"
#include "store/chests/chest_facade.h"
#include "store/model/goods_names.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

void ShowNotSufficient(DialogObserver& dialogs) {
  dialogs.ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
}

}  // namespace

ShopCardData ShopChestCards::Lock(int requestArenaRank) const {
  return {.State = ShopContentState::Lock,
          .Lock = {.LockTitle = texts_->GetTextByKey("Unlock"),
                   .LockDescription = texts_->GetTextByKey("UnlockArenaRank_1", requestArenaRank)}};
}

// A chest priced in a currency that nothing is sold for is logged and left out by the callers, so
// a bad definition costs one card and not the whole section.
bool ShopChestCards::IsSold(int goodsId, CurrencyType payment) const {
  if (StoreObserver::CanSellFor(payment)) return true;
  LogWarn(Format("The chest {0} of the store is priced in {1}, which nothing is sold for", goodsId, payment));
  return false;
}

ShopCardData ShopChestCards::Item(const std::string& name, int chestType, CurrencyType payment, float price,
                                  Callback<> onClick) const {
  return {.Item = {.GoodsName = name,
                   .GoodsObject = &awards_->GetAwardStoreObject({CommonAwardType::AutoChest, chestType, 1}),
                   .Price = store_->GetGoodsPriceContent(payment, price),
                   .OnClickAction = std::move(onClick),
                   .Clip = SoundClip::None}};
}

// Tells the player itself when the currency falls short, so callers just return.
bool ShopChestPurchase::CanPay_(int paymentType, float price) const {
  if (store_->IsCurrencyEnough(static_cast<CurrencyType>(paymentType), price)) return true;
  ShowNotSufficient(*dialogs_);
  return false;
}

void ShopChestPurchase::OnAnswer_(int result, const std::vector<PurchasePackDefine>& awards) const {
  // Any result but success shows the same failure dialog, and no awards are played.
  if (result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
  onPlayAwards_(awards);
}

void ShopChestPurchaseHandler::PurchaseGoods(int goodsId) {
  // Looked up again by id, so the check uses the definition held at the purchase and not the one
  // the card was built from.
  const ChestStoreDefine define = goods_->GetChestDefineByGoodsId(goodsId);
  if (!CanPay_(define.PaymentType, define.Price)) return;
  purchase_->Send({.GoodsID = goodsId}, [this](const PurchaseChestGoodsResultPackage& answer) {
    OnAnswer_(answer.Result, answer.AppliedAwards);
  });
}

void ShopChestBuildHandler::BuildChestContent() {
  std::vector<ShopCardData> cards;
  for (const ChestStoreDefine& define : chests_->GetChestDefines()) {
    // Checked before the currency, so a chest that is still locked shows its lock card whatever it
    // is priced in.
    if (cards_->IsLocked(define.RequestArenaRank)) {
      cards.push_back(cards_->Lock(define.RequestArenaRank));
      continue;
    }
    if (!cards_->IsSold(define.GoodsID, static_cast<CurrencyType>(define.PaymentType))) continue;
    // The dialog's button checks diamonds first, whatever the chest's own price.
    const auto onPurchase = [this, define] {
      if (!store_->IsCurrencyEnough(CurrencyType::Diamond, define.Price)) return ShowNotSufficient(*dialogs_);
      // PurchaseGoods checks again, in the chest's own currency. A price of 100 thus has to be
      // covered by 100 diamonds here and by 100 of the payment currency there before anything is
      // sent.
      purchase_->PurchaseGoods(define.GoodsID);
    };
    // The definition is captured by copy, because the tap comes long after the loop and the
    // definitions may have been read anew by then.
    const auto onClick = [this, define, onPurchase] {
      const ChestDefineData& chest = chestTable_->GetChestWithRank(static_cast<ChestName>(define.AwardType));
      chestInfo_->SetUpStoreChestInfo(chest.Id, ToInt(define.Price), static_cast<CurrencyType>(define.PaymentType),
                                      ChestInfoType::Purchase, onPurchase);
    };
    cards.push_back(cards_->Item(store_->GetStoreGoodsName(StoreType::Chest, define.AwardType), define.AwardType,
                                 static_cast<CurrencyType>(define.PaymentType), define.Price, onClick));
  }
  view_->SetTitle(texts_->GetTextByKey("StoreChestTitle"));
  // The section is shown even when every chest was skipped and the list is empty.
  view_->SetContent(cards);
  view_->Show();
}

void ShopHeroPoolChestPurchaseHandler::Purchase(int chestId) {
  const HeroPoolChestStoreDefine define = goods_->GetHeroPoolChestStoreDefineByGoodsId(chestId);
  if (!CanPay_(define.PaymentType, define.Price)) return;
  purchase_->Send({.ChestID = chestId}, [this](const PurchaseHeroPoolChestGoodsResultPackage& answer) {
    OnAnswer_(answer.Result, answer.AppliedAwards);
  });
}

void ShopSpecialChestBuildHandler::BuildChestContent() {
  std::vector<ShopCardData> cards;
  const std::vector<SpecificChestItemDefine>& specific = specificChests_->GetPackage().Defines;
  // Without a registered action these cards would have nothing to open, so the loop is skipped
  // whole and only the hero pool chests are listed.
  for (int index = 0; index < std::ssize(specific) && onClickSpecificHeroChest_; ++index) {
    const SpecificChestItemDefine& item = specific[index];
    // A chest with exactly 0 seconds left counts as ended.
    if (clock_->GetRemainSecondWithServerTime(item.EndTime) <= 0) continue;
    if (!cards_->IsSold(item.ChestDefine.ChestID, item.ChestDefine.Payment.PaymentType)) continue;
    cards.push_back(cards_->Item(texts_->GetTextByKey("ChestSpecificHero"), item.ChestDefine.ChestID,
                                 item.ChestDefine.Payment.PaymentType, item.ChestDefine.Payment.Price,
                                 [this, index] { onClickSpecificHeroChest_(index); }));
  }
  // These follow the specific hero chests in the same list, so the section shows both kinds in one
  // row of cards.
  for (const HeroPoolChestStoreDefine& define : heroPoolChests_->GetPackage().Defines) {
    if (cards_->IsLocked(define.RequestArenaRank)) {
      cards.push_back(cards_->Lock(define.RequestArenaRank));
      continue;
    }
    if (!cards_->IsSold(define.ChestID, static_cast<CurrencyType>(define.PaymentType))) continue;
    const auto onPurchase = [this, chestId = define.ChestID, price = define.Price] {
      if (!store_->IsCurrencyEnough(CurrencyType::Diamond, price)) return ShowNotSufficient(*dialogs_);
      purchase_->Purchase(chestId);
    };
    // The dialog takes the whole definition here, with no lookup in the chest table as for
    // ordinary chests.
    const auto onClick = [this, define, onPurchase] {
      chestInfo_->SetUpHeroPoolChestInfo(define, ToInt(define.Price), ChestInfoType::Purchase, onPurchase);
    };
    cards.push_back(cards_->Item(store_->GetStoreGoodsName(StoreType::HeroPoolChest, define.ChestID), define.ChestID,
                                 static_cast<CurrencyType>(define.PaymentType), define.Price, onClick));
  }
  view_->SetTitle(texts_->GetTextByKey("StoreSpecialChestTitle"));
  view_->SetContent(cards);
  view_->Show();
}

}  // namespace zandrel
