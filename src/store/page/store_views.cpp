/*
 * Holds the scroll that the store's sections are added to, with a loading icon that shows from
 * set-up until it is switched off.
 */
#include "store/page/store_views.h"

namespace zandrel {

REGISTER_VIEW(StoreView)

void StoreView::SetUpHook_() { loadingIcon_->SetActive(true); }

void StoreView::AppendShopContent(SceneObjectViewBase& section) {
  section.SetUp();
  section.SetParentKeepLocalPosition(scroll_->Content());
}

// Writes back the offset it already has, so the player keeps their place.
void StoreView::ResetContentPosition() { scroll_->SetOffset(scroll_->Offset()); }

void StoreView::ScrollingRectToTop() { scroll_->SetVerticalPosition(1); }

}  // namespace zandrel
