// The contest's button in the lobby, with its hint and its red dot.
#pragma once

#include <string>

#include "framework/view/view.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LobbyContestBattleButtonView : public UIViewBase {
 public:
  void RegisterOnOpenContestBattleButtonClick(Callback<> action) { open_->RegisterOnClick(std::move(action)); }
  void SetRedDotActive(bool isOn) { redDot_->SetActive(isOn); }
  void SetHint(bool isOn, const std::string& text);

 private:
  void SetUpHook_() override { SetHint(false, ""); }

  Child<Object> redDot_{this, "dot"};
  Child<Object> hint_{this, "hint"};
  Child<UITextView> hintText_{this, "hint/label"};
  Child<UIButtonView> open_{this, "button"};
};

}  // namespace zandrel
