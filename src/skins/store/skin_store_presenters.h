// The skin coins left, as the purchase dialog and the hero skin choice show them.
#pragma once

#include "app/model/currencies.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class Object;
class RemainSkinCoinView;

class RemainSkinCoinPresenter {
 public:
  // Beside a place of the caller's view, or at the view's own place under the screen's header.
  void OpenPanel(const Object* beside = nullptr);
  void ClosePanel();
  // The account's balance, as the screens show it from now on.
  void RefreshPanel();

 private:
  Inject<ILazyViewFactory<RemainSkinCoinView>> view_;
  Inject<CurrentDisplaySkinCoinLocalModel> skinCoins_;
};

}  // namespace zandrel
