/*
 * Sets up the rename dialog for one request, showing either the price or the free caption, and
 * passes the typed name on when confirmed.
 */
#include "app/widgets/modify_name_dialog.h"

#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(PlayerModifyNameDialogView)

void PlayerModifyNameDialogView::Open(const ModifyNameDialogData& data, Callback<const std::string&> onConfirm) {
  hint_->SetVisible(!data.ModifyHintKey.empty());
  if (hint_->IsActive()) hint_->SetTextByKey(data.ModifyHintKey);
  price_->SetActive(data.Cost != 0);
  cost_->SetText(ToText(data.Cost));
  cost_->SetColor(data.CostColor);
  free_->SetVisible(data.Cost == 0);
  free_->SetTextByKey(data.FreeKey);
  // The name is read at the click, so `onConfirm` gets what the field holds by then.
  confirm_->RegisterOnClick([this, onConfirm] { onConfirm(name_->GetText()); });
  Show();
}

}  // namespace zandrel
