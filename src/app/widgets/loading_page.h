// The full-screen page that covers a scene while it loads, and the way into and out of a battle.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

// Hidden until it is asked for.
class CheckLoginDataPageView : public UIViewBase {
 private:
  void SetUpHook_() override { Hide(); }
};

class CheckLoginDataPagePresenter {
 public:
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }

 private:
  Inject<CheckLoginDataPageView> view_;
};

}  // namespace zandrel
