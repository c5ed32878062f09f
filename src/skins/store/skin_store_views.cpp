/*
 * Turns plain values into what the skin store's views show; which goods are new, owned or timed is
 * decided by the callers. Most setters switch parts on and off together, so that a reused view
 * keeps nothing of its last content. The coin view alone works on each update, following a place
 * in another view.
 */
#include "skins/store/skin_store_views.h"

#include "engine/base/checked.h"

namespace zandrel {

SkinKindTexts SkinKindTextsOf(SkinStoreType kind) {
  switch (kind) {
    case SkinStoreType::HeroSkin:
      return {"StoreTagsHeroSkinLimitedTimeTitle", "StoreTagsHeroSkinOtherGoodsTitle", "HeroSkinTitle"};
    case SkinStoreType::PokerSkin:
      return {"StoreTagsPokerSkinLimitedTimeTitle", "StoreTagsPokerSkinOtherGoodsTitle", "PokerCardSkinMagicCards"};
    // Skill boards come here, as would a kind without a case of its own.
    default:
      return {"StoreTagsSkillSkinLimitedTimeTitle", "StoreTagsSkillSkinOtherGoodsTitle", "SkillBgSkin"};
  }
}

REGISTER_VIEW(ShopSkinItemContentView)
REGISTER_VIEW(ShopSkinView)
REGISTER_VIEW(SkinStoreContainerView)
REGISTER_VIEW(PurchaseSkinDialogView)
REGISTER_VIEW(RemainSkinCoinView)

void ShopSkinItemContentView::SetIcon(Sprite icon, std::string_view name) {
  icon_->SetSprite(std::move(icon));
  name_->SetText(name);
}

void ShopSkinItemContentView::SetContent(bool isNew, bool canPurchase, const GoodsPriceContentData& price,
                                         std::string_view owned) {
  new_->SetActive(isNew);
  price_->GetObject().SetActive(canPurchase);
  price_->SetData(price);
  owned_->GetObject().SetActive(!canPurchase);
  owned_->SetText(owned);
  // Owned goods stay visible but take no clicks.
  button_->SetButtonEnabled(canPurchase);
}

void ShopSkinView::SetData(bool hasTimeLimit, std::string_view title) {
  countdown_->SetActive(hasTimeLimit);
  title_->SetText(title);
}

void PurchaseSkinDialogView::SetContent(std::string_view title, const GoodsPriceContentData& price) {
  title_->SetText(title);
  price_->SetData(price);
}

void RemainSkinCoinView::SetUpHook_() {
  // Read before `Follow` can move the view, as this is the position it goes back to.
  ownPosition_ = GetRect().AnchoredPosition();
  SetUpdating_(true);
  Hide();
}

void RemainSkinCoinView::Follow(const Object* place) {
  place_ = place;
  if (!place_) GetRect().SetAnchoredPosition(ownPosition_);
  // Places the view at once, without waiting for the next update.
  OnUpdate_(0);
}

void RemainSkinCoinView::OnUpdate_(float) {
  if (!place_) return;
  // Measured between centres, so differing pivots don't matter. A place centred at (300, 40) and a
  // view at (100, 10) give a move of (200, 30); once centred, the move is zero.
  const Vec2 offset = place_->Rect().WorldRect().Center() - GetRect().WorldRect().Center();
  GetRect().SetWorldPosition(GetRect().WorldPosition() + offset);
}

// The index must lie below `PreviewPlaceCount`.
Object& PurchaseSkinDialogView::PreviewPlace(int index) const { return At(previewPlaces_, index); }

void PurchaseSkinDialogView::ShowPreviewOf(SkinStoreType kind) {
  pokerPreview_->SetActive(kind == SkinStoreType::PokerSkin);
  boardPreview_->SetActive(kind == SkinStoreType::SkillBoard);
}

void PurchaseSkinDialogView::ClearPreview() {
  // Only the contents go; the places stay for the next preview.
  for (const Handle<Object>& place : previewPlaces_) place->DestroyChildren();
  boardPlace_->DestroyChildren();
}

}  // namespace zandrel
