// Scores poker hands of one to seven cards on one scale, and lists the hands that a set of cards can make.
#pragma once

#include <cstdint>

#include "framework/records/enum_names.h"

namespace zandrel {

// A set of cards. A card's bit is suit * 13 + rank: clubs, diamonds, hearts, spades; Two 0 to Ace 12.
using CardMask = uint64_t;

inline constexpr int kRanksPerSuit = 13;
inline constexpr int kCardsInPack = 52;
inline constexpr CardMask kWholePack = (CardMask{1} << kCardsInPack) - 1;

enum class HandType { HighCard, Pair, TwoPair, Trips, Straight, Flush, FullHouse, FourOfAKind, StraightFlush };
ENUM_NAMES(HandType, HighCard, Pair, TwoPair, Trips, Straight, Flush, FullHouse, FourOfAKind, StraightFlush)

// Higher is stronger. From the top down a score holds the hand's type, the set of ranks that form it and the set of
// its kickers; rank sets compare like numbers, and a missing kicker is below every card. A score fits an int.
uint32_t EvaluateHand(CardMask cards);

constexpr HandType HandTypeOf(uint32_t score) { return static_cast<HandType>(score >> (2 * kRanksPerSuit)); }

// Calls `visit(mask)` for every way to add `count` of `cards` to `chosen`.
template <class Visit>
void ForEachHand(CardMask cards, int count, Visit&& visit, CardMask chosen = 0) {
  const auto takeLowest = [&cards] {
    const CardMask lowest = cards & -cards;
    cards ^= lowest;
    return lowest;
  };
  if (count == 1) {
    while (cards != 0) visit(chosen | takeLowest());
    return;
  }
  while (cards != 0) {
    const CardMask hand = chosen | takeLowest();
    ForEachHand(cards, count - 1, visit, hand);
  }
}

}  // namespace zandrel
