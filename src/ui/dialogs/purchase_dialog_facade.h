// The store's purchase dialog and info panel, for goods that other features sell on the store page too.
#pragma once

#include "framework/inject/inject.h"
#include "ui/dialogs/purchase_dialog.h"
#include "ui/dialogs/store_info.h"

namespace zandrel {

class PurchaseDialogFacade {
 public:
  static constexpr bool kAutoBind = true;

  // `onPurchase` hears the purchase button, until the next Open.
  void Open(const PurchaseDialogData& data, Callback<> onPurchase) {
    dialog_->RegisterOnClickPurchaseButtonEvent(std::move(onPurchase));
    dialog_->Show();
    dialog_->SetContent(data);
  }
  // As it was, after a panel opened from it has closed.
  void Reopen() { dialog_->Show(); }
  void Hide() { dialog_->Hide(); }
  // Its rewards are about to play.
  void HideAfterSuccess() { dialog_->HideAfterSuccess(); }
  bool IsOpen() const { return dialog_->IsPanelActive(); }
  // What a section's info button does.
  Callback<Object&> InfoAction(StoreContentType contentType) { return info_->InfoAction(contentType); }

 private:
  Inject<PurchaseDialogPresenter> dialog_;
  Inject<StoreInfoHandler> info_;
};

}  // namespace zandrel
