/*
 * Hands each call on to the rune handler, which runs the panel; nothing is checked or stored here.
 */
#include "boosts/rune_facade.h"

#include "boosts/runes/rune_panel.h"

namespace zandrel {

void RuneFacade::RegisterOnNeedRefreshCurrency(Callback<> action) {
  guildWarRuneHandler_->RegisterOnNeedRefreshCurrency(std::move(action));
}

void RuneFacade::RefreshPayment() { guildWarRuneHandler_->RefreshPayment(); }

void RuneFacade::OpenFromGuildWar(int deckId) { guildWarRuneHandler_->OpenPanel(deckId); }

}  // namespace zandrel
