/*
 * Rebuilds a row of cards from their data, picking template and view type by each card's state.
 */
#include "store/sections/shop_row.h"

namespace zandrel {

REGISTER_VIEW(ShopRowView)

void ShopRowView::SetContent(const std::vector<ShopCardData>& cards) {
  cards_->DestroyChildren();
  for (const ShopCardData& card : cards) {
    if (card.State == ShopContentState::Lock) {
      BuildView<ShopLockGoodsContentView>(ShopCardTemplate(card.State), *cards_).SetContent(card.Lock);
    } else {
      BuildView<ShopItemContentView>(ShopCardTemplate(card.State), *cards_).SetContent(card.Item);
    }
  }
}

ShopItemContentView& ShopRowView::Card(int index) const {
  // The index follows the order last given to SetContent; a locked card is built as a different
  // view type.
  return detail::Adopt<ShopItemContentView>(*At(cards_->Children(), index));
}

}  // namespace zandrel
