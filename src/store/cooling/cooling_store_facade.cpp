/*
 * Connects the observer, the panel, the stock refresh and the purchase flow of the rotating
 * stores. A request to open first refreshes the stock, and the panel opens when that flow ends.
 * From there a click leads to the purchase handler, and the end of the period leads to another
 * refresh. Opening and restocking share one refresh handler, so each registers its own callbacks
 * before starting it.
 */
#include "store/cooling/cooling_store_facade.h"

#include <climits>

#include "app/claim_reward_performance_observer.h"
#include "app/cooling_store_observer.h"
#include "framework/audio/game_audio.h"
#include "framework/view/view_bindings.h"
#include "lobby/currency_bar_facade.h"
#include "store/chests/chest_facade.h"
#include "store/cooling/cooling_store_presenters.h"
#include "store/cooling/cooling_store_purchase.h"
#include "store/model/cooling_store_sender.h"

namespace zandrel {

void CoolingStoreFacade::SetUp() {
  presenter_->SetUp();
  currencyBar_->RegisterOnStoreCurrencyShown(
      [this](CurrencyType type, int amount) { presenter_->SetCurrency(type, amount); });
  observer_->RegisterOnOpenCoolingStore([this](CoolingStoreType type) { RefreshData_(type); });
}

void CoolingStoreFacade::OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

void CoolingStoreFacade::RefreshData_(CoolingStoreType type) {
  refresh_->RegisterOnRefreshFlowEnd([this, type] { OpenPanel_(type); });
  // Opening has no panel of its own to close on failure, unlike OnStoreTimesUp_, which registers
  // ClosePanel_ here.
  refresh_->RegisterOnReceiveFailed({});
  refresh_->StartFlow(type);
}

void CoolingStoreFacade::OpenPanel_(CoolingStoreType type) {
  // The presenter reports just a slot index, so the store's type is bound in anew at each opening.
  // Both callbacks go in before OpenPanel, which starts the countdown.
  presenter_->RegisterOnClickPurchaseButton([this, type](int slot) { OnClickPurchaseButton_(type, slot); });
  presenter_->RegisterOnStoreTimesUp([this, type] { OnStoreTimesUp_(type); });
  presenter_->OpenPanel(type, true);
  presenter_->PlayOpenStoreSound(type);
}

void CoolingStoreFacade::ReopenPanel_(CoolingStoreType type) {
  // Passing false leaves the scroll position where the player had it.
  if (presenter_->IsActive()) presenter_->OpenPanel(type, false);
}

void CoolingStoreFacade::ClosePanel_() { presenter_->ClosePanel(); }

void CoolingStoreFacade::OnClickPurchaseButton_(CoolingStoreType type, int slotIndex) {
  purchase_->RegisterOnPurchaseFlowEnd([this, type] { ReopenPanel_(type); });
  purchase_->StartPurchaseFlow(type, slotIndex);
}

void CoolingStoreFacade::OnStoreTimesUp_(CoolingStoreType type) {
  // An open confirmation refers to a slot of the stock that has just ended, so it goes before the
  // new stock is requested.
  purchase_->ForceClosePurchaseDialogs();
  refresh_->RegisterOnRefreshFlowEnd([this, type] { ReopenPanel_(type); });
  refresh_->RegisterOnReceiveFailed([this] { ClosePanel_(); });
  refresh_->StartFlow(type);
}

}  // namespace zandrel
