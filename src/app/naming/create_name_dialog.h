// The dialog in which a new player types the first name.
#pragma once

#include <string>

#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"

namespace zandrel {

class PlayerCreateNameDialogView : public UIViewBase {
 public:
  void RegisterOnNeedCreateName(Callback<const std::string&> onName) {
    confirm_->RegisterOnClick([this, onName] { onName(name_->GetText()); });
  }

 private:
  Child<UIInputView> name_{this, "name"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

}  // namespace zandrel
