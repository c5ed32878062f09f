// The chest of chosen heroes that the store sells for a while: its dialog opens on one of them, and buys one chest or
// ten, whose rewards then play.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "framework/inject/inject.h"
#include "net/protocols/store/chest_store.h"
#include "store/model/store_goods.h"

namespace zandrel {

class CurrencyBarFacade;
class DialogObserver;
class SpecificHeroChestInfoDialogPresenter;
class StoreObserver;

class SpecificHeroChestFacade {
 public:
  void SetUp();
  void Open(int index);
  void OnUpdate(float deltaTime);

 private:
  void OnNeedPurchase_(int chestId, PurchaseSpecificHeroChestMode mode);

  Inject<SpecificHeroChestInfoDialogPresenter> dialog_;
  Inject<GetSpecificHeroChestStoreProtocolModel> model_;
  Inject<CurrencyBarFacade> currencyBar_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  Inject<PurchaseSpecificHeroChestCommand> purchase_;
};

}  // namespace zandrel
