// A button of the lobby's side menu that counts down to its offer's end, with a red dot. Hidden until its feature
// shows it.
#pragma once

#include <string_view>

#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LobbyCountdownButtonView : public UIViewBase {
 public:
  void RegisterOnClickButton(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetHintActive(bool active) { hint_->SetVisible(active); }
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> button_{this, ""};
  Child<RedDotView> hint_{this, "dot"};
  Child<UITextView> remainTime_{this, "remain_time"};
};

}  // namespace zandrel
