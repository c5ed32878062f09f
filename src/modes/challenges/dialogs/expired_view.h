// The notice that the challenges were renewed.
#pragma once

#include "ui/widgets/button_view.h"

namespace zandrel {

class ChallengeExpiredDialogView : public UIViewBase {
 public:
  void RegisterOnClickConfirmButton(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> confirm_{this, "confirm"};
};

}  // namespace zandrel
