/*
 * Joins the two milestone handlers by callbacks, so that neither refers to the other, and fills
 * the store's section with cards. A tap to buy goes from ui_ to purchase_, and the awards come
 * back to ui_ with the same target. SetUp must run before the screen opens, or that tap has
 * nowhere to go.
 */
#include "offers/milestones/milestone_facade.h"

#include "framework/view/view_bindings.h"
#include "offers/milestones/milestone_handlers.h"
#include "offers/milestones/milestone_views.h"

namespace zandrel {

void GiftPackMilestoneFacade::SetUp() {
  ui_->ClosePanel();
  ui_->RegisterOnNeedPurchasePackage(
      [this](const PurchasePackageTarget& target) { purchase_->PurchasePackageByIAP(target); });
  ui_->RegisterOnMilestoneRewardClaimed([this] { onNeedRefreshBagHint_(); });
  purchase_->RegisterOnPurchasePackageSucceed(
      [this](const PurchasePackageTarget& target, const std::vector<PurchasePackDefine>& awards) {
        ui_->OnPurchasePackageSucceed(target, awards);
      });
  purchase_->RegisterOnPaymentKept([this] { ui_->ClosePanel(); });
}

void GiftPackMilestoneFacade::OpenPanel(PackageType type) { ui_->OpenPanel(type); }

void GiftPackMilestoneFacade::GetMilestoneStoreStateIfNeed() {
  getState_->RegisterOnEndOfExecuted([this] { onNeedRefreshBagHint_(); });
  getState_->Execute();
}

void ShopGiftPackMilestoneFacade::SetUp() { view_->SetTitle(texts_->GetText("ShopGrowthTitle")); }

void ShopGiftPackMilestoneFacade::OpenStore() {
  // An offer with no packs counts as all taken too, so the section then hides instead of standing
  // empty.
  if (builder_->IsAllGiftPacksAllRewardsGotton()) return CloseStore();
  view_->RegisterOnClickInfoButton(dialogs_->InfoAction(StoreContentType::GiftPackMilestone));
  // AddCard only appends, so opening again without this would double the cards.
  view_->DestroyAllContentViews();
  for (const ShopGiftPackData& data : builder_->GetShopGiftPackDatas()) {
    ShopGiftPackMilestoneContentView& card = view_->AddCard();
    card.SetContent(data);
    // The type is copied into the action, because data refers to a list that is gone once the loop
    // ends.
    card.RegisterOnOpenGiftPack([this, type = data.Type] { onOpenGiftPack_(type); });
  }
  view_->Show();
}

void ShopGiftPackMilestoneFacade::CloseStore() {
  view_->RegisterOnClickInfoButton({});
  view_->DestroyAllContentViews();
  view_->Hide();
}

Object* ShopGiftPackMilestoneFacade::BuildRecordCard(const RecordPurchaseData& record) const {
  if (record.PurchaseDefine.StoreType != ServerStoreType::MilestoneGiftPack) return nullptr;
  std::optional<ShopGiftPackData> data = builder_->BuildShopGiftPackData(
      static_cast<PackageType>(record.PurchaseDefine.GoodsType), record.PurchaseDefine.GoodsID);
  if (!data) return nullptr;
  // Set before SetContent, which then hides the hint, the worth badge and both purchase states.
  data->IsResumePurchase = true;
  Object& holder = Instantiate("offers/milestone_record");
  BuildView<ShopGiftPackMilestoneContentView>(ShopGiftPackMilestoneContentView::kTemplate, *holder.Find("card"))
      .SetContent(*data);
  return &holder;
}

}  // namespace zandrel
