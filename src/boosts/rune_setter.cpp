/*
 * Ties the observer's request for a deck to the facade, registering the currency refresh before
 * each opening.
 */
#include "boosts/rune_setter.h"

#include "lobby/currency_bar_facade.h"

namespace zandrel {

void RuneSetter::SetUp() {
  runeObserver_->RegisterOnOpenSelectRunesPanel([this](int deckId) {
    runeFacade_->RegisterOnNeedRefreshCurrency([this] { currencyBarFacade_->RefreshCurrencyDirectly(); });
    runeFacade_->OpenFromGuildWar(deckId);
  });
}

}  // namespace zandrel
