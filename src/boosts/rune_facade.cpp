#include "boosts/rune_facade.h"

#include "boosts/runes/rune_panel.h"
#include "lobby/currency_bar_facade.h"

namespace zandrel {

void RuneFacade::RegisterOnNeedRefreshCurrency(Callback<> action) {
  guildWarRuneHandler_->RegisterOnNeedRefreshCurrency(std::move(action));
}

void RuneFacade::RefreshPayment() { guildWarRuneHandler_->RefreshPayment(); }

void RuneFacade::OpenFromGuildWar(int deckId) { guildWarRuneHandler_->OpenPanel(deckId); }

void RuneSetter::SetUp() {
  runeObserver_->RegisterOnOpenSelectRunesPanel([this](int deckId) {
    runeFacade_->RegisterOnNeedRefreshCurrency([this] { currencyBarFacade_->RefreshCurrencyDirectly(); });
    runeFacade_->OpenFromGuildWar(deckId);
  });
}

}  // namespace zandrel
