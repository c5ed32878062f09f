/*
 * Drives the lazily created cover; hiding skips a view that was never instantiated.
 */
#include "app/platform/store_iap_presenters.h"

#include "app/platform/store_iap_views.h"

namespace zandrel {

void StoreWaitForPurchasePresenter::Show() { view_->View().Show(); }

void StoreWaitForPurchasePresenter::Hide() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

}  // namespace zandrel
