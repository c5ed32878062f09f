// The rotating-stock stores' way in for the scene: it opens the kind that the observer names, buys from it, and
// restocks it when its period ends.
#pragma once

#include "app/model/cooling_store_type.h"
#include "framework/inject/inject.h"

namespace zandrel {

class CoolingStoreObserver;
class CurrencyBarFacade;
class CoolingStorePresenter;
class CoolingStorePurchaseItemHandler;
class CoolingStoreRefreshHandler;

class CoolingStoreFacade {
 public:
  // At the lobby's set-up: the sounds, the currency bar's amounts that the store shows too, and the observer's way in.
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  void RefreshData_(CoolingStoreType type);
  void OpenPanel_(CoolingStoreType type);
  // Not a panel that the player has closed meanwhile.
  void ReopenPanel_(CoolingStoreType type);
  void ClosePanel_();
  void OnClickPurchaseButton_(CoolingStoreType type, int slotIndex);
  void OnStoreTimesUp_(CoolingStoreType type);

  Inject<CoolingStoreObserver> observer_;
  Inject<CoolingStorePresenter> presenter_;
  Inject<CoolingStoreRefreshHandler> refresh_;
  Inject<CoolingStorePurchaseItemHandler> purchase_;
  Inject<CurrencyBarFacade> currencyBar_;
};

}  // namespace zandrel
