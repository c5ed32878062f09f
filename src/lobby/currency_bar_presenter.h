// The currency bar's shown amounts, which trail the account's until the bar's facade lets them catch up.
#pragma once

#include <map>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/currency.h"

namespace zandrel {

class CurrencyBarView;
class CurrentDisplayEvoCoinLocalModel;
class CurrentDisplaySkinCoinLocalModel;
class CurrentDisplayVoucherLocalModel;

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

}  // namespace zandrel
