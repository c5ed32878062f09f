// What the evolution store's screens show: the confirmation before a sale or a purchase, the slots' cards, and the
// store's panel with its refreshes and its reset time.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "store/evolve/evolve_store_views.h"
#include "store/model/evolve_store_model.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

// These are only named here; the .cpp includes the headers it needs to call them.
class AccountInfo;
class CommonAwardObserver;
class EvolveStoreParser;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class StoreObserver;

class DoubleCheckForSellPresenter {
 public:
  // `onConfirm` runs only on the confirm button. The exit button just hides the panel, so the
  // caller isn't told that the player declined.
  void OpenPanel(bool isSell, const AwardDefine& heroAward, const AwardDefine& currencyAward, Callback<> onConfirm);
  void ClosePanel();

 private:
  Inject<ILazyViewFactory<DoubleCheckForSellView>> view_;
  Inject<CommonAwardObserver> awards_;
};

// The cards of the slots, in their order.
class EvolveStoreBuilder {
 public:
  // `onClick` receives the slot's position in the list, counted from 0, and not an ID from the
  // server.
  std::vector<EvolveStoreSlot> BuildSellData(Callback<int> onClick) const;
  std::vector<EvolveStoreSlot> BuildBuyData(Callback<int> onClick) const;

 private:
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<StoreObserver> store_;
  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
};

// The owner registers the three click actions and calls `OnUpdate` every frame; without the latter
// the timer text stands still.
class EvolveStorePresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  // Checks for the view before touching it, so asking is cheap and valid before the first open.
  bool IsActive() const { return view_->IsViewInstantiated() && view_->View().IsActive(); }
  // Replaces the cards with new ones, so call it again whenever the stock or a slot's state
  // changes while the panel is open.
  void Build();
  void UpdateCurrencyBar();
  void OnUpdate(float deltaTime);
  void RegisterOnClickSellSlot(Callback<int> action) { onClickSellSlot_ = std::move(action); }
  void RegisterOnClickBuySlot(Callback<int> action) { onClickBuySlot_ = std::move(action); }
  void RegisterOnClickRefreshBtn(Callback<> action) { onClickRefreshBtn_ = std::move(action); }

 private:
  void Tick_();

  Inject<ILazyViewFactory<EvolveStoreView>> view_;
  Inject<EvolveStoreBuilder> builder_;
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<AccountInfo> account_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameSoundPlayer> sounds_;
  Inject<TouchScreenAssistant> touches_;
  EventInvoker eventInvoker_;
  // Visits finished so far; only its parity matters, to alternate between two pairs of sounds.
  int enterCount_ = 0;
  Callback<int> onClickSellSlot_;
  Callback<int> onClickBuySlot_;
  Callback<> onClickRefreshBtn_;
};

}  // namespace zandrel
