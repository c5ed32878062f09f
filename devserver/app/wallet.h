// An account's balances.
#pragma once

#include "devserver/core/realm.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/common/currency.h"

namespace zandrel::devserver {

// `Diamonds` counts all diamonds; `PaidDiamonds` says how many of them were bought, and those are spent last.
struct Wallet : Currency {
  // 0 for what has no balance, such as real money.
  int Balance(CurrencyType type) const;
  // What goes over the currency's cap is lost. Throws for a negative amount or a type without a balance.
  void Add(CurrencyType type, int amount);
  // False, with nothing taken, if the balance is short. `Free` and `Ad` cost nothing; real money is never there.
  [[nodiscard]] bool TrySpend(CurrencyType type, int amount);
  // The same, but refuses the call with `refusal` as its `Result`.
  void Spend(CurrencyType type, int amount, int refusal = CallResult::kRefused);
  void Spend(const GoodsPayment& price, int refusal = CallResult::kRefused);
};

}  // namespace zandrel::devserver
