/*
 * Fills the store's goods cards and locked cards, and maps a card's state to the template it is
 * built from.
 */
#include "store/widgets/shop_cards.h"

namespace zandrel {

REGISTER_VIEW(ShopItemContentView)
REGISTER_VIEW(ShopLockGoodsContentView)

const char* ShopCardTemplate(ShopContentState state) {
  // Indexed by state, so the order must match ShopContentState.
  constexpr const char* kTemplates[] = {"store/goods_card", "store/free_card", "store/locked_card"};
  return At(kTemplates, state);
}

void ShopItemContentView::SetContent(const ShopItemContentData& data) {
  name_->SetText(data.GoodsName);
  // The old goods are destroyed before the new ones move in, so GoodsObject must not already be a
  // child of this slot.
  goods_->DestroyChildren();
  data.GoodsObject->SetParent(&*goods_);
  button_->RegisterOnClick(data.OnClickAction);
  button_->SetSound(data.Clip);

  priceArea_->SetActive(!data.IsResumePurchase);
  price_->SetData(data.Price);
  // Price, confirm text and sold-out label exclude one another by State.
  price_->SetVisible(data.State == ShopItemContentState::Price);
  confirm_->SetText(data.ConfirmText);
  confirm_->SetVisible(data.State == ShopItemContentState::Confirm);
  soldOut_->SetText(data.Price.SoldOut);
  soldOut_->SetVisible(data.State == ShopItemContentState::SoldOut);
}

void ShopLockGoodsContentView::SetContent(const ShopLockGoodsData& data) {
  title_->SetText(data.LockTitle);
  description_->SetText(data.LockDescription);
}

}  // namespace zandrel
