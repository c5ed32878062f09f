// An arrangement as the debug log shows it, to compare what was uploaded with what a resume brings back.
#pragma once

#include "app/model/poker/poker_card.h"
#include "framework/text/format.h"

namespace zandrel {

inline std::string ArrangementText(std::span<const PokerCard> cards, std::span<const int> heroes) {
  std::string text;
  for (const PokerCard& card : cards) text += Format("{0}{1}, ", card.Suit, card.Rank);
  text += "\n";
  if (Count(heroes) == kRowCount) text += Format("[ {0}, {1}, {2} ]", heroes[0], heroes[1], heroes[2]);
  return text;
}

}  // namespace zandrel
