/*
 * Rates arrangements of cards and searches for good ones. A row's worth is its chance to win, read
 * from a table by row and hand type, times the attack factor of its hand. ArrangeWell takes the
 * greedy arrangement, tries other splits of its 13 played cards and keeps the split worth most.
 * Comparisons rest on hand scores, where the higher number is the stronger hand.
 */
#include "devserver/battle/rules/card_strategy.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace zandrel::devserver {
namespace {

// Counts on StraightFlush being the last HandType. The table below has one more column, so that
// the strongest type has an upper end too.
constexpr int kHandTypeCount = static_cast<int>(HandType::StraightFlush) + 1;
constexpr int kLongRowSize = 5;
constexpr int kBackHandsTried = 200;  // Of 1,287; a weaker one hardly ever carries the best arrangement.

// By row and HandType: the chance of the type's weakest hand. Its strongest reaches the next entry.
constexpr float kChanceFloors[kRowCount][kHandTypeCount + 1] = {
    {0, 0.55f, 0.99f, 0.99f, 1, 1, 1, 1, 1, 1},
    {0, 0.04f, 0.45f, 0.7f, 0.78f, 0.91f, 0.98f, 1, 1, 1},
    {0, 0, 0.03f, 0.15f, 0.17f, 0.35f, 0.63f, 0.96f, 0.99f, 1},
};

// From 0 to 1 by the rank that leads the hand.
float HeightOf(uint32_t score) {
  constexpr uint32_t kRanks = (1 << kRanksPerSuit) - 1;
  // The ranks that form the hand sit 13 bits above the loose ones; the loose ones decide when none
  // form it.
  const uint32_t forming = score >> kRanksPerSuit & kRanks;
  // A leading King is bit 11, so the width is 12 and the height 12/13, about 0.92. For a high card
  // the fourth power makes that about 0.73.
  const float height = static_cast<float>(std::bit_width(forming != 0 ? forming : score & kRanks)) / kRanksPerSuit;
  // Nearly every hand without a pair is led by a court card or an ace.
  return HandTypeOf(score) == HandType::HighCard ? height * height * height * height : height;
}

// Holds the factors by row and type, since ArrangeWell rates up to 200 times 56 splits.
class Appraiser {
 public:
  explicit Appraiser(const Rulebook& rules) {
    for (const RowType row : kRowTypes) {
      for (const HandType type : EnumValues<HandType>()) {
        At(At(factors_, row), type) = rules.RankClassMulti(row, PokerCardTool::ConvertToRankClass(type));
      }
    }
  }

  float operator()(RowType row, uint32_t score) const {
    return WinChance(row, score) * At(At(factors_, row), HandTypeOf(score));
  }

 private:
  std::array<std::array<float, kHandTypeCount>, kRowCount> factors_{};
};

}  // namespace

float WinChance(RowType row, uint32_t score) {
  const int type = static_cast<int>(HandTypeOf(score));
  const auto& floors = At(kChanceFloors, row);
  // In the second row, type 1 runs from 0.04 to 0.45, so a height of 0.5 gives 0.245.
  return std::lerp(At(floors, type), At(floors, type + 1), HeightOf(score));
}

float Worth(const Rulebook& rules, std::span<const PokerCard> arrangement) {
  float worth = 0;
  for (const RowType row : kRowTypes) {
    const PokerHand hand = PokerCardTool::GetPokerHand(PokerCardTool::GetRowCards(arrangement, row));
    worth += WinChance(row, hand.Score) * rules.RankClassMulti(row, hand.HandRankClass);
  }
  return worth;
}

std::vector<PokerCard> ArrangeGreedily(std::span<const PokerCard> cards) {
  return PokerCardTool::GetCardsByDeck(PokerDeckSearcher::SearchDeck(cards, SearchBy::HighValue));
}

std::vector<PokerCard> ArrangeWell(const Rulebook& rules, std::span<const PokerCard> cards) {
  std::vector<PokerCard> arrangement = ArrangeGreedily(cards);
  // Spare cards stay out of the search: the greedy choice of the 13 played cards is final.
  const CardMask played = PokerCardTool::ToMask(std::span(arrangement).first(kDeckCardCount));
  std::vector<std::pair<uint32_t, CardMask>> backHands;
  ForEachHand(played, kLongRowSize, [&](CardMask hand) { backHands.emplace_back(EvaluateHand(hand), hand); });
  // Pairs compare by score first, so the strongest hands lead. There must be at least 200 hands,
  // which 13 cards give.
  std::ranges::partial_sort(backHands, backHands.begin() + kBackHandsTried, std::greater());

  const Appraiser appraise(rules);
  std::array<CardMask, kRowCount> best{};
  // Below zero, so that even an arrangement worth 0 replaces the empty one.
  float bestWorth = -1;
  for (const auto& back : std::span(backHands).first(kBackHandsTried)) {
    const CardMask rest = played & ~back.second;
    const float backWorth = appraise(RowType::FinalRow, back.first);
    // Eight cards remain, which makes 56 middle hands, each leaving three cards for the front.
    ForEachHand(rest, kLongRowSize, [&](CardMask middle) {
      const uint32_t middleScore = EvaluateHand(middle);
      const uint32_t frontScore = EvaluateHand(rest & ~middle);
      // Keeps the arrangement legal: no row may beat the one behind it, though equal scores pass.
      if (middleScore > back.first || frontScore > middleScore) return;
      const float worth =
          backWorth + appraise(RowType::SecondRow, middleScore) + appraise(RowType::FirstRow, frontScore);
      // On a tie the earlier find stays, which has the back hand at least as strong.
      if (worth <= bestWorth) return;
      bestWorth = worth;
      best = {rest & ~middle, middle, back.second};
    });
  }
  for (const RowType row : kRowTypes) {
    // Overwrites the played cards row by row and leaves the spare ones behind them untouched.
    std::ranges::copy(PokerCardTool::MaskToCards(At(best, row)), arrangement.begin() + At(kRowFirstCards, row));
  }
  return arrangement;
}

std::vector<PokerCard> IdleCards(std::span<const PokerCard> arrangement) {
  std::vector<PokerCard> idle(arrangement.begin() + kDeckCardCount, arrangement.end());
  for (const RowType row : kRowTypes) {
    const std::span<const PokerCard> cards = PokerCardTool::GetRowCards(arrangement, row);
    const CardMask hand = PokerCardTool::ToMask(cards);
    for (const PokerCard& card : cards) {
      // Takes the card out and compares the types. With two Kings and three loose cards the loose
      // ones are idle; in a flush none is, and in a high-card hand all are.
      if (HandTypeOf(EvaluateHand(hand & ~card.ToMask())) == HandTypeOf(EvaluateHand(hand))) idle.push_back(card);
    }
  }
  // Being stable, the sort puts a spare card before a row's card of equal points.
  std::ranges::stable_sort(idle, {}, &PokerCard::Points);
  return idle;
}

}  // namespace zandrel::devserver
