// Shows and hides the store's cover while a payment is under way.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class StoreWaitForPurchaseView;

class StoreWaitForPurchasePresenter {
 public:
  void Show();
  void Hide();

 private:
  Inject<ILazyViewFactory<StoreWaitForPurchaseView>> view_;
};

}  // namespace zandrel
