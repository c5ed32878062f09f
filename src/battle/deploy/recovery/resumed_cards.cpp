/*
 * Sorts the reported cards by their number and the arcane alone. The first kDeckCardCount cards
 * are the rows and those behind them are extra, except after SwitchPokerHand, where the hand is at
 * the end. The tool's functions return copies, and the model stores its package unchecked.
 */
#include "battle/deploy/recovery/resumed_cards.h"

#include <algorithm>
#include <bit>

namespace zandrel {
namespace {

constexpr int kRankCount = 13;

}  // namespace

// An empty span passes, so the number of cards has to be checked apart.
bool AreRealCards(std::span<const PokerCard> cards) {
  return std::ranges::all_of(cards, [](const PokerCard& card) {
    return card.Rank >= 1 && card.Rank <= kRankCount && card.Suit >= Suit::Spades && card.Suit <= Suit::Clubs;
  });
}

bool IsPlayableHand(std::span<const PokerCard> cards, int extraLimit) {
  // Repeats are tolerated while thirteen different cards remain: with an extraLimit of 1, fourteen
  // cards pass with one repeat and fail with two.
  return Count(cards) <= kDeckCardCount + extraLimit && AreRealCards(cards) &&
         std::popcount(PokerCardTool::ToMask(cards)) >= kDeckCardCount;
}

std::vector<PokerCard> ResumePokerCorrectionTool::FilterOutUnusualCards(ArcaneIDType arcane,
                                                                        std::span<const PokerCard> cards) {
  if (arcane == ArcaneIDType::SwitchPokerHand && Count(cards) > kDeckCardCount) cards = cards.last(kDeckCardCount);
  return {cards.begin(), cards.end()};
}

std::vector<PokerCard> ResumePokerCorrectionTool::GetTableCards(ArcaneIDType arcane, std::span<const PokerCard> cards) {
  // With PickPokerCard, fourteen cards all stay, but sixteen are cut to the thirteen of the rows,
  // since the candidates are still undecided.
  if (Count(cards) > kDeckCardCount && !CheckNeedOpenAdditionCard(arcane, cards)) cards = cards.first(kDeckCardCount);
  return {cards.begin(), cards.end()};
}

bool ResumePokerCorrectionTool::CheckNeedOpenAdditionCard(ArcaneIDType arcane, std::span<const PokerCard> cards) {
  using enum ArcaneIDType;
  if (arcane == PickPokerCard) return Count(cards) == kDeckCardCount + 1;
  const bool addsCards = arcane == AdditionalPoker || arcane == AdditionalPair || arcane == AdditionalHighPoker;
  return addsCards && Count(cards) > kDeckCardCount;
}

bool ResumePokerCorrectionTool::IsPickOpen(ArcaneIDType arcane, std::span<const PokerCard> cards) {
  return arcane == ArcaneIDType::PickPokerCard && Count(cards) > kDeckCardCount + 1;
}

void ResumeDeployCardsProtocolModel::SetPackage(std::vector<int> heroIndexes, std::vector<PokerCard> pokerCards) {
  selectedHeroIndexes_ = std::move(heroIndexes);
  drawnPokerCards_ = std::move(pokerCards);
}

}  // namespace zandrel
