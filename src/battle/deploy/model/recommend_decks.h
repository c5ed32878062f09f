// Searches the legal arrangements that the player is offered, and names their rows.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/model/poker/poker_card.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BlindCardChecker;
class PokerRankClassParser;

// Cards that cannot be searched are logged, and throw.
struct RecommendDeckTypeBuilder {
  static constexpr int kRecommendLimit = 6;

  // The strongest first; no two have the same total score. Each row runs from its Ace up to its King.
  static std::vector<PokerDeck> GetRecommendDecks(std::span<const PokerCard> currentDeck);
  // The cards as they are if that is legal, else the first proposal. Spare cards follow the rows.
  static std::vector<PokerCard> GetMustBeLegalDeck(std::span<const PokerCard> cards);
};

struct RecommendDeckSlotData {
  zandrel::PokerDeck PokerDeck;
  std::array<std::string, kRowCount> RankClass;
  std::array<bool, kRowCount> IsGreatClass{};
};

class RecommendDeckSlotDataBuilder {
 public:
  std::vector<RecommendDeckSlotData> GetSlotData(std::span<const PokerDeck> decks) const;

 private:
  Inject<PokerRankClassParser> classes_;
  Inject<BlindCardChecker> blinds_;
};

}  // namespace zandrel
