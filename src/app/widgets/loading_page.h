// The full-screen page that covers a scene while it loads, and the way into and out of a battle.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

class Kernel;

// Hidden until it is asked for.
class CheckLoginDataPageView : public UIViewBase {
 public:
  void SetHintVisible(bool visible) { hint_->SetActive(visible); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Object> hint_{this, "hint"};
};

class CheckLoginDataPagePresenter {
 public:
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  void ShowHintObject() { view_->SetHintVisible(true); }
  void HideHintObject() { view_->SetHintVisible(false); }

 private:
  Inject<CheckLoginDataPageView> view_;
};

void LoadingPageModule(Kernel& kernel);

}  // namespace zandrel
