/*
 * Shows the notice; a click hides it first and then runs the caller's `endAction`.
 */
#include "store/evolve/evolve_store_unlock.h"

namespace zandrel {

REGISTER_VIEW(EvolveStoreUnlockView)

void EvolveStoreUnlockPresenter::OpenPanel(Callback<> endAction) {
  EvolveStoreUnlockView& view = view_->View();
  view.RegisterOnClick([&view, endAction] {
    view.Hide();
    endAction();
  });
  view.Show();
}

}  // namespace zandrel
