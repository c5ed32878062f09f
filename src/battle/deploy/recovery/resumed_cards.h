// The cards and heroes that the server reports after a reconnection, and the checks on any cards that it sends.
#pragma once

#include <span>
#include <vector>

#include "app/model/poker/poker_card.h"
#include "net/protocols/common/loadout.h"

namespace zandrel {

inline constexpr int kPickCandidateLimit = 5;

bool AreRealCards(std::span<const PokerCard> cards);
// Thirteen different cards, and no more than `extraLimit` others.
bool IsPlayableHand(std::span<const PokerCard> cards, int extraLimit);

struct ResumePokerCorrectionTool {
  // A new hand may still be reported behind the one that it replaced.
  static std::vector<PokerCard> FilterOutUnusualCards(ArcaneIDType arcane, std::span<const PokerCard> cards);
  // What lies on the table: the rows, and the extra cards that the arcane accounts for.
  static std::vector<PokerCard> GetTableCards(ArcaneIDType arcane, std::span<const PokerCard> cards);
  static bool CheckNeedOpenAdditionCard(ArcaneIDType arcane, std::span<const PokerCard> cards);
  // More than one extra card means that the candidates have not been given back yet.
  static bool IsPickOpen(ArcaneIDType arcane, std::span<const PokerCard> cards);
};

class ResumeDeployCardsProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(std::vector<int> heroIndexes, std::vector<PokerCard> pokerCards);
  const std::vector<PokerCard>& GetResumePokerCards() const { return drawnPokerCards_; }
  // A hand index for each row, as reported: they are checked against the hand when they are placed.
  const std::vector<int>& GetResumeDispatchHeroCards() const { return selectedHeroIndexes_; }

 private:
  std::vector<PokerCard> drawnPokerCards_;
  std::vector<int> selectedHeroIndexes_;
};

}  // namespace zandrel
