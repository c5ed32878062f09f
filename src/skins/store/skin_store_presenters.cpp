/*
 * Shows the skin coin balance in a view made on demand. Closing and refreshing first ask whether
 * it exists, so neither makes one just to hide or update it.
 */
#include "skins/store/skin_store_presenters.h"

#include "skins/store/skin_store_views.h"

namespace zandrel {

void RemainSkinCoinPresenter::OpenPanel(const Object* beside) {
  RemainSkinCoinView& view = view_->View();
  view.Show();
  view.Follow(beside);
  RefreshPanel();
}

void RemainSkinCoinPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void RemainSkinCoinPresenter::RefreshPanel() {
  skinCoins_->RefreshCurrentDisplaySkinCoin();
  if (view_->IsViewInstantiated()) view_->View().SetCoinAmount(skinCoins_->GetCurrentDisplaySkinCoin());
}

}  // namespace zandrel
