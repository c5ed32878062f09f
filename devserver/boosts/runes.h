// The runes that an account's stronghold decks are offered and have taken.
#pragma once

#include <vector>

#include "devserver/core/realm.h"
#include "net/protocols/common/loadout.h"

namespace zandrel::devserver {

// The rune chosen for the deck's next battle; none before a choice.
std::vector<RuneDefine> GetChosenRunes(Account& account, int deckId);
// The deck's next offer is the one that its last rune was taken from, as it was paid for: for a battle that was lost
// to the server before its end.
void OfferTakenRunesAgain(Account& account, int deckId);

}  // namespace zandrel::devserver
