// The dialog that asks for a new name, for the player or for a deck.
#pragma once

#include <string>

#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct ModifyNameDialogData {
  std::string ModifyHintKey;  // Empty for none.
  int Cost = 0;               // In diamonds.
  Color CostColor;
  std::string FreeKey;  // The button's caption where it costs nothing.
};

class PlayerModifyNameDialogView : public UIViewBase {
 public:
  // Stays open after `onConfirm`, which hears the typed name.
  void Open(const ModifyNameDialogData& data, Callback<const std::string&> onConfirm);
  void ClearInput() { name_->SetText(""); }

 private:
  void SetUpHook_() override { close_->RegisterOnClick({this, &PlayerModifyNameDialogView::Hide}); }

  Child<UIButtonView> close_{this, "close"};
  Child<UIInputView> name_{this, "name"};
  Child<UITextView> hint_{this, "hint"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<Object> price_{this, "price"};
  Child<UITextView> cost_{this, "price/amount"};
  Child<UITextView> free_{this, "confirm/label"};
};

}  // namespace zandrel
