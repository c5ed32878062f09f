/*
 * Fills the panel's bar, awards and purchase area from what the facade hands over.
 */
#include "offers/piggy_bank/piggy_bank_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(LobbyPiggyBankButtonView)

REGISTER_VIEW(PiggyBankView)

void PiggyBankView::SetPiggyBankBarInfo(const PiggyBankBarInfo& info) {
  bar_->SetFillAmount(info.PiggyBankBarEnergy);
  barCount_->SetText(info.PiggyBankBarCount);
}

void PiggyBankView::SetAwards(const std::vector<Handle<Object>>& awards) {
  // Clears the earlier awards first, or a second call would add its objects after them.
  awards_->DestroyChildren();
  for (const Handle<Object>& award : awards) award->SetParent(&*awards_);
}

void PiggyBankView::SetPurchaseState(bool canPurchase) {
  // Just one of the two shows: the buy button, or the notice that the bank can't be bought yet.
  purchase_->SetVisible(canPurchase);
  canNotPurchase_->SetActive(!canPurchase);
}

}  // namespace zandrel
