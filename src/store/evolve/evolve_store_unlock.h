// The notice, shown once, that the evolution store has opened.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class EvolveStoreUnlockView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> confirm_{this, "confirm"};
};

class EvolveStoreUnlockPresenter {
 public:
  // `endAction` runs once the player has confirmed it.
  void OpenPanel(Callback<> endAction);

 private:
  Inject<ILazyViewFactory<EvolveStoreUnlockView>> view_;
};

}  // namespace zandrel
