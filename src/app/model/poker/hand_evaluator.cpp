#include "app/model/poker/hand_evaluator.h"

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

// The number of pairs is also the number of their hand type.
uint32_t ScorePairs(RankSet pairs, RankSet kickers) {
  return Score(static_cast<HandType>(kRankCount[pairs]), pairs, kickers);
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

// The ranks that are held at least once, twice, three and four times.
struct Repeats {
  // Laying one half of the mask over the other pairs clubs with hearts, and diamonds with spades.
  explicit Repeats(CardMask cards) {
    const uint32_t low = static_cast<uint32_t>(cards) & (kAllRanks << kRanksPerSuit | kAllRanks);
    const uint32_t high = static_cast<uint32_t>(cards >> 2 * kRanksPerSuit);
    const RankSet eitherA = (low | high) & kAllRanks;
    const RankSet eitherB = (low | high) >> kRanksPerSuit;
    const RankSet bothA = low & high & kAllRanks;
    const RankSet bothB = (low & high) >> kRanksPerSuit;
    Once = (eitherA | eitherB) & kAllRanks;
    Twice = (bothA | bothB | (eitherA & eitherB)) & kAllRanks;
    Thrice = (bothA & eitherB) | (bothB & eitherA);
    FourTimes = bothA & bothB;
    AreSuitsMixed = eitherA && eitherB;
  }

  RankSet Once, Twice, Thrice, FourTimes;
  bool AreSuitsMixed;  // When false, they still may be.
};

uint32_t ScoreRepeats(const Repeats& ranks) {
  if (const RankSet four = ranks.FourTimes) return Score(HandType::FourOfAKind, four, Highest(ranks.Once ^ four, 1));
  if (const RankSet three = Highest(ranks.Thrice, 1)) {
    if (ranks.Twice != three) return Score(HandType::FullHouse, three, Highest(ranks.Twice ^ three, 1));
    return Score(HandType::Trips, three, Highest(ranks.Once ^ three, 2));
  }
  const RankSet pairs = Highest(ranks.Twice, 2);
  return ScorePairs(pairs, Highest(ranks.Once ^ pairs, kHandSize - 2 * kRankCount[pairs]));
}

// Kept apart, so that the common hands don't pay for its registers.
[[gnu::noinline]] uint32_t ScoreAnyHand(CardMask cards) {
  const Repeats ranks(cards);
  uint32_t best = std::max(kUnpairedScore[ranks.Once], ScoreRepeats(ranks));
  for (int shift = 0; shift < kCardsInPack; shift += kRanksPerSuit) {
    best = std::max(best, kSuitedScore[cards >> shift & kAllRanks]);
  }
  return best;
}

}  // namespace

uint32_t EvaluateHand(CardMask cards) {
  const Repeats ranks(cards);
  const bool isCommon =
      ranks.AreSuitsMixed && !ranks.Thrice && kRankCount[ranks.Once] + kRankCount[ranks.Twice] <= kHandSize;
  if (!isCommon) return ScoreAnyHand(cards);
  // Whether a hand is paired is a coin toss, so this doesn't branch on it.
  return std::max(kUnpairedScore[ranks.Once], ScorePairs(ranks.Twice, ranks.Once ^ ranks.Twice));
}

}  // namespace zandrel
