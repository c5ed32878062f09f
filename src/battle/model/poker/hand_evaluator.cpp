#include "battle/model/poker/hand_evaluator.h"

#include <array>
#include <bit>

namespace zandrel {
namespace {

using RankSet = uint32_t;  // A bit for each rank, the Ace highest.

constexpr RankSet kAllRanks = (1u << kRanksPerSuit) - 1;
constexpr int kHandSize = 5;

// Not every processor that we ship for counts bits in one instruction.
constexpr auto kRankCount = [] {
  std::array<uint8_t, kAllRanks + 1> counts{};
  for (RankSet ranks = 1; ranks <= kAllRanks; ++ranks) counts[ranks] = counts[ranks & (ranks - 1)] + 1;
  return counts;
}();

RankSet Highest(RankSet ranks, int count) {
  while (kRankCount[ranks] > count) ranks &= ranks - 1;
  return ranks;
}

// One bit that is higher for a higher straight, or none. The Ace also stands below the Two.
RankSet BestStraight(RankSet ranks) {
  const RankSet line = ranks << 1 | ranks >> (kRanksPerSuit - 1);
  return std::bit_floor(line & line >> 1 & line >> 2 & line >> 3 & line >> 4);
}

uint32_t Score(HandType type, RankSet forming, RankSet kickers = 0) {
  return (static_cast<uint32_t>(type) << kRanksPerSuit | forming) << kRanksPerSuit | kickers;
}

uint32_t ScoreFlush(RankSet suit) {
  const RankSet straight = BestStraight(suit);
  return straight ? Score(HandType::StraightFlush, straight) : Score(HandType::Flush, Highest(suit, kHandSize));
}

}  // namespace

uint32_t EvaluateHand(CardMask cards) {
  const RankSet clubs = cards & kAllRanks;
  const RankSet diamonds = cards >> kRanksPerSuit & kAllRanks;
  const RankSet hearts = cards >> 2 * kRanksPerSuit & kAllRanks;
  const RankSet spades = cards >> 3 * kRanksPerSuit & kAllRanks;
  const RankSet held = clubs | diamonds | hearts | spades;

  // Five different ranks among seven cards leave no room for a full house or four of a kind.
  if (kRankCount[held] >= kHandSize) {
    if (kRankCount[clubs] >= kHandSize) return ScoreFlush(clubs);
    if (kRankCount[diamonds] >= kHandSize) return ScoreFlush(diamonds);
    if (kRankCount[hearts] >= kHandSize) return ScoreFlush(hearts);
    if (kRankCount[spades] >= kHandSize) return ScoreFlush(spades);
    if (const RankSet straight = BestStraight(held)) return Score(HandType::Straight, straight);
  }

  const RankSet twice = (clubs & diamonds) | (hearts & spades) | ((clubs | diamonds) & (hearts | spades));
  if (!twice) return Score(HandType::HighCard, Highest(held, kHandSize));

  const RankSet thrice = (clubs & diamonds & (hearts | spades)) | (hearts & spades & (clubs | diamonds));
  if (!thrice) {
    if (kRankCount[twice] == 1) return Score(HandType::Pair, twice, Highest(held ^ twice, 3));
    const RankSet pairs = Highest(twice, 2);
    return Score(HandType::TwoPair, pairs, Highest(held ^ pairs, 1));
  }

  if (const RankSet four = clubs & diamonds & hearts & spades) {
    return Score(HandType::FourOfAKind, four, Highest(held ^ four, 1));
  }
  const RankSet three = Highest(thrice, 1);
  if (twice != three) return Score(HandType::FullHouse, three, Highest(twice ^ three, 1));
  return Score(HandType::Trips, three, Highest(held ^ three, 2));
}

}  // namespace zandrel
