/*
 * Builds a card for the goods of one paid record and shows it in the restore's dialog. The
 * presenter asks the model for the card, the model picks a way to build it by the record's store
 * type, and the view holds it in a slot until the next record or the close. A click on the claim
 * button goes through the presenter to the action registered there, so RecoverPurchasedFacade
 * registers that action before it opens a record.
 */
#include "store/cash/recover_purchased.h"

#include "app/claim_reward_performance_observer.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/season_pass.h"
#include "skins/store/skin_store_facade.h"
#include "store/model/goods_names.h"
#include "store/model/store_goods.h"
#include "store/widgets/shop_cards.h"

namespace zandrel {

REGISTER_VIEW(RecordPurchasedDialogView)

void RecordPurchasedDialogView::SetContentView(Object& content) {
  // Only what hangs under the slot is removed by DestroyContentView, so a card left elsewhere
  // would outlive its record.
  content.SetParent(&*goodsSlot_);
  content.Rect().SetAnchoredPosition({0, 0});
  content.Rect().SetScale(1.f);
}

// A facade answers null when it has no card for the record, and the plain card then stands in, so
// the caller gets a card to place in either case.
Object& RecordPurchasedDialogModel::BuildContent(const RecordPurchaseData& record) const {
  switch (record.PurchaseDefine.StoreType) {
    case ServerStoreType::PersistentGoods:
      return BuildPersistentGoods_(record);
    case ServerStoreType::GiftPack:
      if (Object* card = giftPacks_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::MonthlyCard:
      if (Object* card = monthlyCards_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::PiggyBank:
      if (Object* card = piggyBank_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::MilestoneGiftPack:
      if (Object* card = milestones_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    case ServerStoreType::Ticket:
      return BuildSeasonPassTicket_(record);
    case ServerStoreType::Skin:
      if (Object* card = skins_->BuildRecordCard(record)) return *card;
      return BuildPlainCard_(record);
    default:
      return BuildPlainCard_(record);
  }
}

// The server's list of paid diamonds says which pack a position is.
Object& RecordPurchasedDialogModel::BuildPersistentGoods_(const RecordPurchaseData& record) const {
  // The record's GoodsID counts from zero among the paid diamond entries alone, in the server's
  // order. With entries of another award, paid, paid, a GoodsID of 1 picks the third.
  std::vector<PersistentStoreDefine> paidDiamonds;
  for (const PersistentStoreDefine& define : persistent_->GetDefines()) {
    if (define.AwardType == static_cast<int>(CommonAwardType::PaidDiamond)) paidDiamonds.push_back(define);
  }
  const int position = record.PurchaseDefine.GoodsID;
  if (position < 0 || position >= std::ssize(paidDiamonds)) return BuildPlainCard_(record);
  const PersistentStoreDefine& define = paidDiamonds[position];
  Object& card = Instantiate(ShopCardTemplate(ShopContentState::Item));
  // The name is looked up by the entry's own GoodsID, not by the record's, which is a position.
  detail::Adopt<ShopItemContentView>(card).SetContent(
      {.GoodsName = store_->GetStoreGoodsName(StoreType::Currency, define.GoodsID),
       .GoodsObject = &awards_->GetAwardStoreObject({CommonAwardType::PaidDiamond, 0, define.AwardCount}),
       .IsResumePurchase = true});
  return card;
}

std::string RecordPurchasedDialogModel::NameOf(const ResumePurchaseDefine& goods) const {
  // The key ends in the store type's number, so a type numbered 3 reads RecoveredGoods_3, and
  // renumbering the types would change the names shown.
  if (goods.StoreType != ServerStoreType::Ticket)
    return texts_->GetTextByKey(Format("RecoveredGoods_{0}", static_cast<int>(goods.StoreType)));
  const bool isPremium = goods.GoodsID == static_cast<int>(SeasonPassTierType::PremiumTicket);
  return texts_->GetTextByKey(isPremium ? "SeasonMonarchTitle" : "SeasonLuxuryTitle");
}

// A ticket's record holds the tier that it bought.
Object& RecordPurchasedDialogModel::BuildSeasonPassTicket_(const RecordPurchaseData& record) const {
  const bool isPremium = record.PurchaseDefine.GoodsID == static_cast<int>(SeasonPassTierType::PremiumTicket);
  Object& goods = Instantiate("rewards/season_pass/ticket_goods");
  // Both parts are set, so exactly one of them shows, by the same test that NameOf uses for the
  // title.
  goods.Find("monarch")->SetActive(isPremium);
  goods.Find("pass")->SetActive(!isPremium);
  Object& card = Instantiate(ShopCardTemplate(ShopContentState::Item));
  detail::Adopt<ShopItemContentView>(card).SetContent(
      {.GoodsName = NameOf(record.PurchaseDefine), .GoodsObject = &goods, .IsResumePurchase = true});
  return card;
}

// Goods that the store no longer shows are still paid for: their card names their kind.
Object& RecordPurchasedDialogModel::BuildPlainCard_(const RecordPurchaseData& record) const {
  Object& card = Instantiate(ShopCardTemplate(ShopContentState::Item));
  detail::Adopt<ShopItemContentView>(card).SetContent({.GoodsName = NameOf(record.PurchaseDefine),
                                                       .GoodsObject = &Instantiate("store/recovered_goods"),
                                                       .IsResumePurchase = true});
  return card;
}

void RecordPurchasedDialogPresenter::OpenDialog(const RecordPurchaseData& record) {
  RecordPurchasedDialogView& view = view_->View();
  view.RegisterOnClickGainBtn([this, &view] {
    // Locked before the claim goes out, so that a second click can't send it twice, and so that a
    // failure answered at once can still unlock it through EnableClaim.
    view.DisableAction();
    onNeedGain_();
  });
  view.DestroyContentView();
  view.SetContentView(model_->BuildContent(record));
  view.Show();
  // The claim of the record before left the button locked.
  view.EnableAction();
}

void RecordPurchasedDialogPresenter::CloseDialog() {
  // The restore closes the dialog before each record and at its end, even when none was opened.
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().DestroyContentView();
}

void RecordPurchasedDialogPresenter::EnableClaim() {
  // A lost answer may belong to a settled record of an earlier run, which was claimed without the
  // dialog.
  if (view_->IsViewInstantiated()) view_->View().EnableAction();
}

}  // namespace zandrel
