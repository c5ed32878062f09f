// The button that a feature puts beside the lobby's hero, with its dot.
#pragma once

#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"

namespace zandrel {

// On a <Button style="menu-button"> beside the lobby's hero. Hidden until it has an action.
class LobbySideButtonView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action);
  void SetNotification(bool active) { dot_->SetVisible(active); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> button_{this, ""};
  Child<RedDotView> dot_{this, "dot"};
};

}  // namespace zandrel
