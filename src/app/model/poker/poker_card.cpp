/*
 * Converts cards between text, `PokerCard` and the bits of a CardMask, and uses EvaluateHand to
 * rate hands, check arrangements and search for a deck. The search works on masks and makes cards
 * only from what it picked. A mask can't hold a card's `Type`, so the nonnative cards travel
 * beside it in a second mask.
 */
#include "app/model/poker/poker_card.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace zandrel {
namespace {

// A letter's place is its rank less one: 'a' at 0 is rank 1, 'k' at 12 is rank 13. The suit
// letters follow the order of `Suit`.
constexpr std::string_view kRankLetters = "a23456789tjqk";
constexpr std::string_view kSuitLetters = "shdc";
constexpr int kAce = 1;
constexpr int kAcePoints = 14;
constexpr int kLowestPoints = 2;
constexpr int kLastSuit = static_cast<int>(Suit::Clubs);

int IndexOfLetter(std::string_view letters, char letter) {
  const char lowerCase = letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
  const size_t index = letters.find(lowerCase);
  if (index == std::string_view::npos) throw std::out_of_range(std::string("No card is written with ") + letter);
  return static_cast<int>(index);
}

// Keeps ToMask from setting another card's bit: a default card, rank 0 of spades, would give 39 +
// 0 - 2 = 37, the King of hearts.
void CheckExists(const PokerCard& card) {
  if (card.Rank < kAce || card.Rank > kRanksPerSuit || !HasIndex(kSuitLetters, card.Suit)) {
    throw std::out_of_range("No card has rank " + std::to_string(card.Rank) + " and suit " + EnumName(card.Suit));
  }
}

void CheckFillsRows(int cardCount) {
  if (cardCount < kDeckCardCount) throw std::out_of_range("The rows need 13 cards, not " + std::to_string(cardCount));
}

struct ScoredHand {
  CardMask Mask = 0;
  uint32_t Score = 0;
};

ScoredHand SearchHand(CardMask cards, int count, SearchBy searchBy) {
  ScoredHand best;
  ScoredHand bestWanted;
  ForEachHand(cards, count, [&](CardMask hand) {
    const uint32_t score = EvaluateHand(hand);
    if (score > best.Score) best = {hand, score};
    // HighValue equals no HandType, so it leaves `bestWanted` empty and the overall best is
    // returned. So does a kind that the row can't make, such as a straight in three cards. Of
    // equal scores the first one found stays.
    if (score > bestWanted.Score && HandTypeOf(score) == static_cast<HandType>(searchBy)) bestWanted = {hand, score};
  });
  return bestWanted.Mask ? bestWanted : best;
}

PokerHand ToPokerHand(ScoredHand found, CardMask nonnative) {
  PokerHand hand{PokerCardTool::MaskToCards(found.Mask), found.Score,
                 PokerCardTool::ConvertToRankClass(HandTypeOf(found.Score))};
  for (PokerCard& card : hand.Cards) {
    if (card.ToMask() & nonnative) card.Type = PokerCard::kNonnative;
  }
  return hand;
}

}  // namespace

PokerCard PokerCard::Parse(std::string_view text) {
  return {static_cast<zandrel::Suit>(IndexOfLetter(kSuitLetters, At(text, 1))),
          IndexOfLetter(kRankLetters, At(text, 0)) + kAce};
}

std::string PokerCard::ToString() const {
  CheckExists(*this);
  return {At(kRankLetters, Rank - kAce), At(kSuitLetters, Suit)};
}

CardMask PokerCard::ToMask() const {
  CheckExists(*this);
  // `Suit` counts from spades but the mask from clubs, hence the subtraction. The Ace of spades is
  // bit 3 * 13 + 14 - 2 = 51, the Two of clubs bit 0.
  return CardMask{1} << ((kLastSuit - static_cast<int>(Suit)) * kRanksPerSuit + Points() - kLowestPoints);
}

int PokerCard::Points() const { return Rank == kAce ? kAcePoints : Rank; }

std::vector<PokerCard> PokerCardTool::ParseCards(std::string_view text) {
  std::vector<PokerCard> cards;
  // Steps over two characters at a time, so "asth" reads like "as th".
  for (size_t at = text.find_first_not_of(' '); at != text.npos; at = text.find_first_not_of(' ', at + 2)) {
    cards.push_back(PokerCard::Parse(text.substr(at, 2)));
  }
  return cards;
}

std::string PokerCardTool::CreateHandString(std::span<const PokerCard> cards) {
  std::string text;
  for (const PokerCard& card : cards) text += (text.empty() ? "" : " ") + card.ToString();
  return text;
}

// A card given twice sets one bit, so the mask may hold fewer cards than the list.
CardMask PokerCardTool::ToMask(std::span<const PokerCard> cards) {
  CardMask mask = 0;
  for (const PokerCard& card : cards) mask |= card.ToMask();
  return mask;
}

std::vector<PokerCard> PokerCardTool::MaskToCards(CardMask mask) {
  std::vector<PokerCard> cards;
  cards.reserve(std::popcount(mask));
  for (int bit = kCardsInPack - 1; bit >= 0; --bit) {
    if (!(mask >> bit & 1)) continue;
    const int points = bit % kRanksPerSuit + kLowestPoints;
    cards.push_back({static_cast<Suit>(kLastSuit - bit / kRanksPerSuit), points == kAcePoints ? kAce : points});
  }
  return cards;
}

RankClass PokerCardTool::ConvertToRankClass(HandType type) {
  // Relies on the two enums listing the same classes in opposite orders: HighCard 0 gives 9,
  // StraightFlush 8 gives 1.
  return static_cast<RankClass>(static_cast<int>(RankClass::HighCard) - static_cast<int>(type));
}

PokerHand PokerCardTool::GetPokerHand(std::span<const PokerCard> cards) {
  const uint32_t score = EvaluateHand(ToMask(cards));
  PokerHand hand{{cards.begin(), cards.end()}, score, ConvertToRankClass(HandTypeOf(score))};
  for (const PokerCard& card : cards) hand.PokerSum += card.Points();
  return hand;
}

std::span<const PokerCard> PokerCardTool::GetRowCards(std::span<const PokerCard> cards, RowType row) {
  CheckFillsRows(Count(cards));
  return cards.subspan(At(kRowFirstCards, row), At(kRowCardCounts, row));
}

std::array<PokerHand, kRowCount> PokerCardTool::GetPokerHands(std::span<const PokerCard> cards) {
  std::array<PokerHand, kRowCount> hands;
  for (RowType row : kRowTypes) At(hands, row) = GetPokerHand(GetRowCards(cards, row));
  return hands;
}

void PokerCardTool::OrderAsRanked(std::span<PokerCard> cards) {
  constexpr std::array kLowStraight{1, 2, 3, 4, 5};
  std::vector<int> ranks;
  for (const PokerCard& card : cards) ranks.push_back(card.Rank);
  std::ranges::sort(ranks);
  // Holds for exactly these five ranks, in any suits. A front row of A 2 3 still puts its Ace
  // last.
  const bool isLowStraight = std::ranges::equal(ranks, kLowStraight);
  std::ranges::stable_sort(cards, {}, [&](const PokerCard& card) { return isLowStraight ? card.Rank : card.Points(); });
}

bool PokerCardTool::CheckDeckIsLegal(std::span<const PokerCard> cards) {
  const auto scoreOf = [&](RowType row) { return EvaluateHand(ToMask(GetRowCards(cards, row))); };
  // The count comes first because GetRowCards throws for too few cards, where this answers false.
  // Rows of equal score are legal.
  return Count(cards) >= kDeckCardCount && std::ranges::is_sorted(kRowTypes, {}, scoreOf);
}

std::vector<PokerCard> PokerCardTool::GetCardsByDeck(const PokerDeck& deck) {
  std::vector<PokerCard> cards;
  // Front row first, so that GetRowCards finds the rows again at 0, 3 and 8.
  for (const PokerHand* hand :
       {&deck.Third3CardHand, &deck.Second5CardHand, &deck.First5CardHand, &deck.RemainCardHand}) {
    cards.insert(cards.end(), hand->Cards.begin(), hand->Cards.end());
  }
  return cards;
}

PokerDeck PokerDeckSearcher::SearchDeck(std::span<const PokerCard> cards, SearchBy searchBy) {
  CardMask left = PokerCardTool::ToMask(cards);
  // Counts bits rather than the list, since a repeated card can't fill two places.
  CheckFillsRows(std::popcount(left));
  CardMask nonnative = 0;
  for (const PokerCard& card : cards) {
    if (card.IsNonnative()) nonnative |= card.ToMask();
  }

  const auto take = [&](RowType row) {
    const ScoredHand found = SearchHand(left, At(kRowCardCounts, row), searchBy);
    left ^= found.Mask;
    return ToPokerHand(found, nonnative);
  };
  // Braces evaluate from left to right, and each `take` removes its cards from `left`: the order
  // decides which row chooses first, and the last member gets what remains. That remainder isn't
  // scored and keeps score 0.
  return {take(RowType::FinalRow), take(RowType::SecondRow), take(RowType::FirstRow), ToPokerHand({left}, nonnative)};
}

}  // namespace zandrel
