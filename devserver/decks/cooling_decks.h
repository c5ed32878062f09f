// What the battles ask of the decks that rest after a fight.
#pragma once

#include "devserver/decks/decks.h"
#include "net/protocols/decks/cooling_decks.h"

namespace zandrel::devserver {

// Refuses with `CoolingDeckResult::kNoSuchDeck` a deck that the account lacks.
SavedDeck GetCoolingDeck(Account& account, CoolingDeckType deckType, int deckId);
DateTime CoolingDeckOpenTime(Account& account, CoolingDeckType deckType, int deckId);
void RestCoolingDeck(Account& account, CoolingDeckType deckType, int deckId, DateTime until);
// Fills the deck's empty slots from the heroes of no deck of the kind, and gives it the arcane, as the client would.
void FillCoolingDeck(Account& account, CoolingDeckType deckType, int deckId, ArcaneIDType arcaneId);

}  // namespace zandrel::devserver
