// The balances as the screen shows them, which trail the account's until a feature lets them catch up.
#pragma once

#include <map>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "net/protocols/common/currency.h"
#include "rewards/model/award_types.h"

namespace zandrel {

class AccountInfo;
class CurrencyBarView;
class CurrencyInfoParser;
class CurrentDisplayEvoCoinLocalModel;
class CurrentDisplaySkinCoinLocalModel;
class CurrentDisplayVoucherLocalModel;
class PerformFlyingResourceView;

struct FlyCurrencyRequest {
  FlyingResourceType Type = FlyingResourceType::Credit;
  int AddAmount = 0;
};

// Keeps the shown amount of every currency, though the bar itself has only credits and diamonds.
class CurrencyBarPresenter {
 public:
  // Also for a feature that takes a price off before the server has answered.
  void SetCurrency(CurrencyType type, int amount);
  // 0 for one that was never set.
  int GetCurrentDisplayCurrency(CurrencyType type) const;
  void SetCurrencyNumberActive(CurrencyType type, bool active);
  // Hears each shown amount of materias, honor coins and event coins, which the rotating-stock store shows too.
  void RegisterOnStoreCurrencyShown(Callback<CurrencyType, int> action) { onStoreCurrencyShown_ = std::move(action); }
  void Show();
  void Hide();

 private:
  Inject<CurrencyBarView> view_;
  Inject<CurrentDisplayVoucherLocalModel> vouchers_;
  Inject<CurrentDisplayEvoCoinLocalModel> evoCoins_;
  Inject<CurrentDisplaySkinCoinLocalModel> skinCoins_;
  std::map<CurrencyType, int> amounts_;
  Callback<CurrencyType, int> onStoreCurrencyShown_;
};

class CurrencyBarFacade {
 public:
  // Shows the bar, and has it follow the payments that UpdateCurrencyDisplayQueueCommand learns of.
  void SetUp();
  void Show() { bar_->Show(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Credits, diamonds, materias and honor coins, at once.
  void RefreshCurrencyDirectly();
  // One balance as the screen shows it, at once.
  void RefreshCurrencyDirectly(CurrencyType type) { CatchUp_(type); }
  // Gains fly; losses are left for RefreshCurrencyWhenSpend.
  void RefreshCurrencyWithFlyAnim();
  void RefreshCurrencyWhenSpend();
  // For gains that are in the account already. Event coins fly by their own difference, asked for or not.
  void PerformFlyAnim(const std::vector<FlyCurrencyRequest>& requests);
  // Runs after a RefreshCurrencyWithFlyAnim that found a difference.
  void RegisterOnRefreshCurrencyWithFlyAnim(Callback<> action) { onRefreshWithFlyAnim_ = std::move(action); }

 private:
  int Shown_(CurrencyType type) const { return bar_->GetCurrentDisplayCurrency(type); }
  int Owned_(CurrencyType type) const;
  void CatchUp_(CurrencyType type) { bar_->SetCurrency(type, Owned_(type)); }
  void PlayAddCurrencyAnim_(FlyingResourceType flight, CurrencyType type, int from);

  Inject<CurrencyBarPresenter> bar_;
  Inject<CurrencyInfoParser> currencies_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  EventInvoker eventInvoker_;
  Callback<> onRefreshWithFlyAnim_;
};

}  // namespace zandrel
