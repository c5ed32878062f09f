// The evolution store: its screen, where hero experience is sold for a slot's reward or bought for evolution coins,
// each after a confirmation of what is given and what is received; its manual refreshes; the watch on its reset time;
// and its entry on the store page.
#pragma once

#include <vector>

#include "app/model/currencies.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "heroes/model/player_heroes.h"
#include "net/cooldown.h"
#include "net/protocols/store/evolve_store.h"
#include "store/evolve/evolve_store_presenters.h"
#include "store/model/evolve_store_model.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class CompositeAdsPlayer;
class DialogObserver;
class EvolveStoreParser;
class LocalizationTextDefineModel;
class PayRefreshDialogPresenter;
class PurchaseDialogPresenter;
class SimpleConfirmPurchaseDialogPresenter;
class StoreObserver;

class EvolveStoreHandler {
 public:
  void SetUp();
  void OpenPanel() { presenter_->OpenPanel(); }
  void Rebuild();
  void UpdateCurrencyBar() { presenter_->UpdateCurrencyBar(); }
  // From the store's first complete visit on: the stock is fetched again once it has turned over.
  void StartRoutine();
  void OnUpdate(float deltaTime);
  void RefreshFromServer();
  // Once the balances and heroes are read again after a trade whose answer went unheard: its question closes, and the
  // stock is read again and shows what the server holds.
  void ShowAsRead();
  void RegisterRefreshCurrencyWithFlyAnim(Callback<> action) { refreshCurrencyWithFlyAnim_ = std::move(action); }
  void RegisterRefreshEvolveStore(Callback<> action) { refreshEvolveStore_ = std::move(action); }
  void RegisterOnClickRefreshBtn(Callback<> action) { presenter_->RegisterOnClickRefreshBtn(std::move(action)); }
  void RegisterPerform(Callback<const std::vector<PurchasePackDefine>&> action) { perform_ = std::move(action); }

 private:
  void OpenConfirmSellWindow_(int index);
  void OpenConfirmBuyWindow_(int index);
  void ShowInformation_(const AwardDefine& hero, const std::string& warning);
  void CheckResetTime_();

  Inject<EvolveStorePresenter> presenter_;
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<DoubleCheckForSellPresenter> doubleCheck_;
  Inject<PurchaseDialogPresenter> purchaseDialog_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
  Inject<CommonAwardObserver> awards_;
  Inject<StoreObserver> store_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  Inject<GetEvolveStoreStateQueueCommand> getState_;
  Inject<GetPlayerAllHeroesInfoQueueCommand> getHeroes_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<SellEvolveStoreItemCommand> sell_;
  Inject<PurchaseEvolveStoreItemCommand> buy_;
  EventInvoker eventInvoker_;
  StaleAnswerCooldown staleStock_;
  Callback<> refreshCurrencyWithFlyAnim_;
  Callback<> refreshEvolveStore_;
  Callback<const std::vector<PurchasePackDefine>&> perform_;
};

class EvolveStoreManualRefreshHandler {
 public:
  void ChooseRefreshPayment();
  bool CanRefreshWithAd() const { return model_->GetState().ManualRefreshState.CanRefreshByAD; }
  void RegisterRefreshEvolveStore(Callback<> action) { refreshStore_ = std::move(action); }
  void RegisterRefreshCurrencyBar(Callback<> action) { refreshCurrencyBar_ = std::move(action); }

 private:
  void RefreshWithCurrency_();
  void RefreshWithAd_(bool skipAds);
  void SendRefresh_(bool refreshByAd);

  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<AccountInfo> account_;
  Inject<StoreObserver> store_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
  Inject<SimpleConfirmPurchaseDialogPresenter> confirm_;
  Inject<CompositeAdsPlayer> ads_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<ManualRefreshEvolveStoreCommand> refresh_;
  Callback<> refreshStore_;
  Callback<> refreshCurrencyBar_;
};

class EvolveStoreButtonHandler {
 public:
  void RegisterOnClick(Callback<> action) { view_->RegisterOnClick(std::move(action)); }
  void CheckThenOpenPanel();
  void ClosePanel();
  void Rebuild();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void BuildSlots_();
  void Tick_();

  Inject<EvolveStoreButtonView> view_;
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<CommonAwardObserver> awards_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
