#include "battle/deploy/recovery/resumed_cards.h"

#include <algorithm>
#include <bit>

#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr int kRankCount = 13;

}  // namespace

bool AreRealCards(std::span<const PokerCard> cards) {
  return std::ranges::all_of(cards, [](const PokerCard& card) {
    return card.Rank >= 1 && card.Rank <= kRankCount && card.Suit >= Suit::Spades && card.Suit <= Suit::Clubs;
  });
}

bool IsPlayableHand(std::span<const PokerCard> cards, int extraLimit) {
  return Count(cards) <= kDeckCardCount + extraLimit && AreRealCards(cards) &&
         std::popcount(PokerCardTool::ToMask(cards)) >= kDeckCardCount;
}

std::vector<PokerCard> ResumePokerCorrectionTool::FilterOutUnusualCards(ArcaneIDType arcane,
                                                                        std::span<const PokerCard> cards) {
  if (arcane == ArcaneIDType::SwitchPokerHand && Count(cards) > kDeckCardCount) cards = cards.last(kDeckCardCount);
  return {cards.begin(), cards.end()};
}

std::vector<PokerCard> ResumePokerCorrectionTool::GetTableCards(ArcaneIDType arcane, std::span<const PokerCard> cards) {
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

void ResumeDeployCardsProtocolModel::SetPackage(std::span<const int> heroIndexes, std::vector<PokerCard> pokerCards) {
  drawnPokerCards_ = std::move(pokerCards);
  selectedHeroIndexes_.assign(kRowCount, kNoHero);
  for (int row = 0; row < Count(heroIndexes); ++row) {
    const int hero = heroIndexes[row];
    if (hero == kNoHero) continue;
    const bool isFree = hero >= 0 && hero < kHandHeroCount && std::ranges::count(selectedHeroIndexes_, hero) == 0;
    if (isFree && row < kRowCount) {
      selectedHeroIndexes_[row] = hero;
    } else {
      LogError(Format("Hero {0} cannot stand on row {1}.", hero, row));
    }
  }
}

}  // namespace zandrel
