// The way in to the evolution store, for the store page: its entry on the page, the screen that the entry opens, the
// watch on its reset time, and the notice that it has opened.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

class EvolveStoreButtonHandler;
class EvolveStoreHandler;
class EvolveStoreManualRefreshHandler;
class EvolveStoreUnlockPresenter;

class EvolveStoreFacade {
 public:
  // Wires the entry, the screen and its manual refresh to one another.
  void SetUp();
  // The entry on the store page; hidden while the store is locked.
  void CheckThenOpenEntry();
  void CloseEntry();
  // The screen and the entry show the stock again, where they are open.
  void Rebuild();
  // From the store page's first complete visit on: the stock is fetched again once it has turned over.
  void StartRoutine();
  // `endAction` runs once the player has confirmed it.
  void OpenUnlockNotice(Callback<> endAction);
  void OnUpdate(float deltaTime);
  void RegisterRefreshCurrencyWithFlyAnim(Callback<> action);
  void RegisterPerform(Callback<const std::vector<PurchasePackDefine>&> action);

 private:
  Inject<EvolveStoreUnlockPresenter> unlock_;
  Inject<EvolveStoreHandler> handler_;
  Inject<EvolveStoreButtonHandler> button_;
  Inject<EvolveStoreManualRefreshHandler> refresh_;
};

}  // namespace zandrel
