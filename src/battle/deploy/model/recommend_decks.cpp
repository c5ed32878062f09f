/*
 * Runs one search per method over the cards, turns each result into a legal arrangement or drops
 * it, and keeps the first few whose totals differ. GetMustBeLegalDeck takes the head of that same
 * list, so the order of the methods also decides what replaces an illegal arrangement. The slot
 * builder names the rows of finished decks and hides the class of a row that holds a blinded card.
 */
#include "battle/deploy/model/recommend_decks.h"

#include <algorithm>
#include <optional>

#include "battle/deploy/model/card_arrangement.h"
#include "battle/model/poker/rank_class.h"

namespace zandrel {
namespace {

// Order matters: of two decks with equal totals the earlier method's stays, and later methods
// don't run once the limit is reached.
constexpr std::array kSearchMethods{
    SearchBy::HighValue, SearchBy::StraightFlush, SearchBy::FourOfAKind, SearchBy::FullHouse, SearchBy::Flush,
    SearchBy::Straight,  SearchBy::Trips,         SearchBy::TwoPair,     SearchBy::Pair,      SearchBy::HighCard};

// From the front to the back.
template <class Deck>
auto RowsOf(Deck& deck) {
  return std::array{&deck.Third3CardHand, &deck.Second5CardHand, &deck.First5CardHand};
}

uint64_t TotalScore(const PokerDeck& deck) {
  // Widening the first score makes the whole sum 64-bit.
  return uint64_t{deck.First5CardHand.Score} + deck.Second5CardHand.Score + deck.Third3CardHand.Score;
}

std::optional<PokerDeck> SearchLegalDeck(std::span<const PokerCard> cards, SearchBy searchBy) {
  PokerDeck deck = PokerDeckSearcher::SearchDeck(cards, searchBy);
  // Only the five-card hands can trade places, so a three-card hand that beats the weaker of them
  // rules the deck out. With First 5, Second 8 and Third 6, the swap gives 8 and 5, and 6 > 5
  // rejects it.
  if (deck.First5CardHand.Score < deck.Second5CardHand.Score) std::swap(deck.First5CardHand, deck.Second5CardHand);
  if (deck.Third3CardHand.Score > deck.Second5CardHand.Score) return std::nullopt;
  for (PokerHand* hand : RowsOf(deck)) PokerCardTool::OrderAsRanked(hand->Cards);
  return deck;
}

void LogUnsearchable(std::span<const PokerCard> cards) {
  std::string text = "Can not recommend deck: ";
  for (const PokerCard& card : cards) text += Format("{0}{1}, ", card.Suit, card.Rank);
  Log(LogLevelEnum::Fatal, text);
}

}  // namespace

std::vector<PokerDeck> RecommendDeckTypeBuilder::GetRecommendDecks(std::span<const PokerCard> currentDeck) {
  std::vector<PokerDeck> decks;
  try {
    for (const SearchBy searchBy : kSearchMethods) {
      std::optional<PokerDeck> deck = SearchLegalDeck(currentDeck, searchBy);
      if (!deck || std::ranges::find(decks, TotalScore(*deck), TotalScore) != decks.end()) continue;
      decks.push_back(std::move(*deck));
      if (Count(decks) == kRecommendLimit) break;
    }
  } catch (const std::logic_error&) {
    LogUnsearchable(currentDeck);
    throw;
  }
  return decks;
}

std::vector<PokerCard> RecommendDeckTypeBuilder::GetMustBeLegalDeck(std::span<const PokerCard> cards) {
  if (PokerCardTool::CheckDeckIsLegal(cards)) return {cards.begin(), cards.end()};
  // Taking the best five, and then the best five of the rest, is always legal.
  return PokerCardTool::GetCardsByDeck(At(GetRecommendDecks(cards), 0));
}

std::vector<RecommendDeckSlotData> RecommendDeckSlotDataBuilder::GetSlotData(std::span<const PokerDeck> decks) const {
  std::vector<RecommendDeckSlotData> slots;
  for (const PokerDeck& deck : decks) {
    RecommendDeckSlotData& slot = slots.emplace_back();
    slot.PokerDeck = deck;
    for (int row = 0; row < kRowCount; ++row) {
      // The array of pointers is temporary, but the hand belongs to the deck, so the reference
      // stays valid.
      const PokerHand& hand = *RowsOf(deck)[row];
      const bool isBlind = blinds_->CheckHasBlindCard(hand.Cards);
      slot.RankClass[row] = isBlind ? "????" : classes_->GetRankClassName(kRowTypes[row], hand.HandRankClass);
      slot.IsGreatClass[row] = !isBlind && classes_->CheckIsGreatClass(kRowTypes[row], hand.HandRankClass);
    }
  }
  return slots;
}

}  // namespace zandrel
