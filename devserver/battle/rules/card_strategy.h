// How good an arrangement of cards is, and how to find a good one.
#pragma once

#include <span>
#include <vector>

#include "devserver/battle/rules/battle.h"

namespace zandrel::devserver {

// A rough chance that a hand of this score wins the row against a sensible opponent.
float WinChance(RowType row, uint32_t score);
// The rows that it should win, each weighted by the attack factor of its hand.
float Worth(const Rulebook& rules, std::span<const PokerCard> arrangement);

// Both give a legal arrangement, spare cards last. The first fills the rows from the back with the strongest hands.
std::vector<PokerCard> ArrangeGreedily(std::span<const PokerCard> cards);
std::vector<PokerCard> ArrangeWell(const Rulebook& rules, std::span<const PokerCard> cards);

// The cards that no row's class depends on, the lowest first.
std::vector<PokerCard> IdleCards(std::span<const PokerCard> arrangement);

}  // namespace zandrel::devserver
