#include "battle/model/poker/hand_evaluator.h"

#include <algorithm>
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

constexpr RankSet Highest(RankSet ranks, int count) {
  while (kRankCount[ranks] > count) ranks &= ranks - 1;
  return ranks;
}

// One bit that is higher for a higher straight, or none. The Ace also stands below the Two.
constexpr RankSet BestStraight(RankSet ranks) {
  const RankSet line = ranks << 1 | ranks >> (kRanksPerSuit - 1);
  return std::bit_floor(line & line >> 1 & line >> 2 & line >> 3 & line >> 4);
}

constexpr uint32_t Score(HandType type, RankSet forming, RankSet kickers = 0) {
  return (static_cast<uint32_t>(type) << kRanksPerSuit | forming) << kRanksPerSuit | kickers;
}

// For each set of ranks, what its best five cards score: `ofRun` for a run, else `otherwise`.
consteval auto ScoreRankSets(HandType ofRun, HandType otherwise, int fewestCards) {
  std::array<uint32_t, kAllRanks + 1> scores{};
  for (RankSet ranks = 1; ranks <= kAllRanks; ++ranks) {
    if (kRankCount[ranks] < fewestCards) continue;
    const RankSet run = BestStraight(ranks);
    scores[ranks] = run ? Score(ofRun, run) : Score(otherwise, Highest(ranks, kHandSize));
  }
  return scores;
}

constexpr auto kSuitedScore = ScoreRankSets(HandType::StraightFlush, HandType::Flush, kHandSize);
constexpr auto kUnpairedScore = ScoreRankSets(HandType::Straight, HandType::HighCard, 1);

}  // namespace

uint32_t EvaluateHand(CardMask cards) {
  const RankSet clubs = cards & kAllRanks;
  const RankSet diamonds = cards >> kRanksPerSuit & kAllRanks;
  const RankSet hearts = cards >> 2 * kRanksPerSuit & kAllRanks;
  const RankSet spades = cards >> 3 * kRanksPerSuit & kAllRanks;
  const RankSet held = clubs | diamonds | hearts | spades;

  const RankSet twice = (clubs & diamonds) | (hearts & spades) | ((clubs | diamonds) & (hearts | spades));
  const RankSet thrice = (clubs & diamonds & (hearts | spades)) | (hearts & spades & (clubs | diamonds));

  // Seven cards have no room for a second flush.
  const uint32_t suited = kSuitedScore[clubs] | kSuitedScore[diamonds] | kSuitedScore[hearts] | kSuitedScore[spades];
  const uint32_t withoutRepeats = std::max(suited, kUnpairedScore[held]);

  // Whether a hand is paired is a coin toss, so this path doesn't branch on it: the number of pairs is the hand's type.
  if (!thrice) {
    const RankSet pairs = Highest(twice, 2);
    const int pairCount = kRankCount[pairs];
    const RankSet kickers = Highest(held ^ pairs, kHandSize - 2 * pairCount);
    return std::max(withoutRepeats, Score(static_cast<HandType>(pairCount), pairs, kickers));
  }

  if (const RankSet four = clubs & diamonds & hearts & spades) {
    return Score(HandType::FourOfAKind, four, Highest(held ^ four, 1));
  }
  const RankSet three = Highest(thrice, 1);
  if (twice != three) return Score(HandType::FullHouse, three, Highest(twice ^ three, 1));
  return std::max(withoutRepeats, Score(HandType::Trips, three, Highest(held ^ three, 2)));
}

}  // namespace zandrel
