/*
 * Puts a tier's prepared data on its widgets, and builds and scrolls the ladder in the panel; the
 * decisions are made beforehand, in the data.
 */
#include "offers/tiered_top_up/tiered_top_up_views.h"

#include "framework/text/format.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(TieredTopUpGiftPackView)

REGISTER_VIEW(TieredTopUpEventView)

void TieredTopUpGiftPackView::SetData(const TieredTopUpGiftPackViewData& data) {
  using enum TieredTopUpGiftPackPriceState;
  background_->SetSprite(data.Background);
  lock_->SetActive(data.IsLocked);
  lockText_->SetText(data.LockText);
  worth_->SetActive(!data.IsFree);
  worthMagnification_->SetText(Format("<size=20>X</size>{0}", data.WorthMagnification));
  worthText_->SetText(data.Worth);
  // The price, the sold-out mark and the free label are switched by one state, so at most one of
  // them shows.
  priceRoot_->SetActive(data.PriceState == HasPrice);
  priceRoot_->SetGreyed(data.IsLocked);  // Shown, but not for sale yet.
  soldOut_->SetActive(data.PriceState == SoldOut);
  freeRoot_->SetActive(data.PriceState == Free);
  free_->SetText(data.Free);
  redDot_->SetActive(data.CanClaimForFree);
  price_->SetData(data.PriceData);
}

void TieredTopUpGiftPackView::SetRewards(const std::vector<Handle<Object>>& rewards) {
  // Old tiles go first, or a second call would add its rewards to the earlier ones.
  rewards_->DestroyChildren();
  for (const Handle<Object>& reward : rewards) reward->SetParent(&*rewards_);
}

TieredTopUpGiftPackView& TieredTopUpEventView::AddTier() {
  return BuildView<TieredTopUpGiftPackView>(TieredTopUpGiftPackView::kTemplate, tiers_->Content());
}

void TieredTopUpEventView::ScrollToContent(int index) {
  const std::vector<Object*> tiers = tiers_->Content().Children();
  // An index outside the ladder, such as -1, or 3 among 3 tiers, leaves the scroll where it is.
  if (index >= 0 && index < std::ssize(tiers)) tiers_->Reveal(*tiers[index]);
}

}  // namespace zandrel
