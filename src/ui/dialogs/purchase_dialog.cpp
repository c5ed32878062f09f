/*
 * Fills the purchase dialog, sorts the goods into a layout with matching slots, and keeps track of
 * its showings. A click on the purchase button notes its cause and runs the caller's action but
 * leaves the dialog open. The caller closes it when the purchase is over, while the cancel button
 * just hides it.
 */
#include "ui/dialogs/purchase_dialog.h"

#include <utility>

#include "engine/base/cause.h"
#include "ui/dialogs/store_page_state.h"

namespace zandrel {

REGISTER_VIEW(PurchaseDialogView)

void PurchaseDialogView::SetUpHook_() { Hide(); }

void PurchaseDialogView::RegisterOnClickCancelButtonEvent(Callback<> action) {
  cancelButton_->RegisterOnClick(std::move(action));
}

void PurchaseDialogView::SetContent(const PurchaseDialogData& data) {
  // Empties the slots of every layout, as the last goods may lie in a different one. It must run
  // before Place_, and callers must pass new views, not ones still lying in a slot.
  for (const Handle<Object>& layout : parents_) {
    for (Object* slot : layout->Children()) slot->DestroyChildren();
  }
  freeObject_->SetActive(data.IsFreePayment);
  payObject_->SetActive(!data.IsFreePayment);
  panelTitle_->SetText(data.PanelTitle);
  if (data.PriceData) price_->SetData(*data.PriceData);
  // The free block says that it costs nothing: the button claims it rather than repeat so.
  price_->SetVisible(!data.IsFreePayment);
  claimLabel_->SetVisible(data.IsFreePayment);
  goodsTitle_->SetText(data.GoodsTitle);
  freeText_->SetText(data.FreeText);
  warningText_->SetText(data.WarningText);
  warningText_->SetVisible(!data.WarningText.empty());
  drawNote_->SetText(data.DrawNoteText);
  drawNote_->SetVisible(!data.DrawNoteText.empty());
  purchaseButton_->SetVisible(!data.IsHidePurchaseButton);
  Place_(data.GoodsContent);
  // One view for each goods means the same count, so the same layout is chosen again. A null entry
  // keeps the later ones beside their goods.
  Place_(data.ProbabilityViews);
}

void PurchaseDialogView::Place_(const std::vector<Handle<Object>>& views) {
  // Returns before the layouts are switched off, so goods without probability views stay visible.
  if (views.empty()) return;
  for (const Handle<Object>& layout : parents_) layout->SetActive(false);
  for (const Handle<Object>& layout : parents_) {
    if (std::ssize(layout->Children()) != std::ssize(views)) continue;
    layout->SetActive(true);
    for (std::size_t slot = 0; slot < views.size(); ++slot) {
      if (!views[slot]) continue;
      views[slot]->SetParent(layout->Children()[slot]);
      views[slot]->Rect().SetAnchoredPosition({0, 0});
      views[slot]->Rect().SetScale(1.f);
    }
    return;
  }
}

void PurchaseDialogPresenter::Show() {
  PurchaseDialogView& view = view_->View();
  view.RegisterOnClickCancelButtonEvent([this] { Hide(); });
  view.RegisterOnClickPurchaseButtonEvent({this, &PurchaseDialogPresenter::OnClickPurchase_});
  view.Show();
  isActive_ = true;
  // Counts repeated calls too: after a reopening raises 4 to 5, CloseShowing(4) does nothing.
  ++showing_;
}

void PurchaseDialogPresenter::OnClickPurchase_() {
  // Noted before the action runs, so LastPurchaseCause already belongs to this click when the
  // purchase is sent.
  purchaseCause_ = Cause::Current();
  onClickPurchaseButtonEvent_();
}

void PurchaseDialogPresenter::Hide() {
  isActive_ = false;
  // View() would create the dialog merely to hide it.
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void PurchaseDialogPresenter::HideAfterSuccess() {
  stay_->StartPerform();
  Hide();
}

}  // namespace zandrel
