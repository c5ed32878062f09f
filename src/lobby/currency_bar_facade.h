// The balances as the screen shows them, which trail the account's until a feature lets them catch up.
#pragma once

#include <vector>

#include "app/model/currency_awards.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "net/protocols/common/currency.h"

namespace zandrel {

class AccountInfo;
class CurrencyBarPresenter;
class CurrencyInfoParser;
class PerformFlyingResourceView;

class CurrencyBarFacade {
 public:
  // Shows the bar, and has it follow the payments that UpdateCurrencyDisplayQueueCommand learns of.
  void SetUp();
  void Show();
  void Hide();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Credits, diamonds, materias and honor coins, at once.
  void RefreshCurrencyDirectly();
  // One balance as the screen shows it, at once.
  void RefreshCurrencyDirectly(CurrencyType type) { CatchUp_(type); }
  // One shown amount, at once: also for a feature that takes a price off before the server has answered.
  void SetCurrency(CurrencyType type, int amount);
  // 0 for one that was never set.
  int GetCurrentDisplayCurrency(CurrencyType type) const { return Shown_(type); }
  // Where a flight's counter stands: over the bar's pill, or below the header of a screen that covers the bar.
  enum class FlightEnd { AtBar, BelowHeader };
  // Gains fly; losses are left for RefreshCurrencyWhenSpend.
  void RefreshCurrencyWithFlyAnim(FlightEnd end = FlightEnd::AtBar);
  void RefreshCurrencyWhenSpend();
  // For gains that are in the account already. Event coins fly by their own difference, asked for or not.
  void PerformFlyAnim(const std::vector<FlyCurrencyRequest>& requests);
  // Hears each shown amount of materias, honor coins and event coins, for a store that shows them too.
  void RegisterOnStoreCurrencyShown(Callback<CurrencyType, int> action);
  // Runs after a RefreshCurrencyWithFlyAnim that found a difference.
  void RegisterOnRefreshCurrencyWithFlyAnim(Callback<> action) { onRefreshWithFlyAnim_ = std::move(action); }

 private:
  int Shown_(CurrencyType type) const;
  int Owned_(CurrencyType type) const;
  void CatchUp_(CurrencyType type) { SetCurrency(type, Owned_(type)); }
  void PlayAddCurrencyAnim_(FlyingResourceType flight, CurrencyType type, int from, FlightEnd end = FlightEnd::AtBar);

  Inject<CurrencyBarPresenter> bar_;
  Inject<CurrencyInfoParser> currencies_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  EventInvoker eventInvoker_;
  Callback<> onRefreshWithFlyAnim_;
};

}  // namespace zandrel
