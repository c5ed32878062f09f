// Opens the rune panel when the stronghold's attack asks for a deck's rune, with the lobby's currencies refreshed after
// a payment.
#pragma once

#include "boosts/rune_facade.h"
#include "framework/inject/inject.h"

namespace zandrel {

class CurrencyBarFacade;

class RuneSetter {
 public:
  void SetUp();

 private:
  Inject<RuneObserver> runeObserver_;
  Inject<RuneFacade> runeFacade_;
  Inject<CurrencyBarFacade> currencyBarFacade_;
};

}  // namespace zandrel
