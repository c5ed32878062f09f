// Playing cards, the hands that they make, and the rule that rows don't get weaker from the front to the back.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/poker/hand_evaluator.h"
#include "app/model/sides_and_rows.h"
#include "framework/records/record.h"

namespace zandrel {

enum class Suit { Spades, Hearts, Diamonds, Clubs };
ENUM_NAMES(Suit, Spades, Hearts, Diamonds, Clubs)

// One less than a card's `Rank`.
enum class PokerRank { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
ENUM_NAMES(PokerRank, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King)

// A smaller number is a stronger class.
enum class RankClass {
  StraightFlush = 1,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPair,
  Pair,
  HighCard
};
ENUM_NAMES(RankClass, StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind, TwoPair, Pair, HighCard)

// An arrangement is a list of cards: the front row, the middle row, the back row, then any spare ones.
inline constexpr int kDeckCardCount = 13;
inline constexpr std::array<int, kRowCount> kRowCardCounts{3, 5, 5};
inline constexpr std::array<int, kRowCount> kRowFirstCards{0, 3, 8};

// What takes a card's text or mask throws std::out_of_range for a rank or suit that doesn't exist.
struct PokerCard {
  static constexpr int kNonnative = 1;

  zandrel::Suit Suit = zandrel::Suit::Spades;
  int Rank = 0;  // 1 for the Ace to 13 for the King.
  int Type = 0;  // kNonnative for a card from outside the dealt hand.
  RECORD(Suit, Rank, Type)

  static PokerCard Parse(std::string_view text);  // "as", "Th"
  std::string ToString() const;
  CardMask ToMask() const;

  bool IsNonnative() const { return Type != 0; }
  int Points() const;  // The rank, with the Ace as 14.
  int CompareTo(const PokerCard& other) const { return (Rank > other.Rank) - (Rank < other.Rank); }
  // The same card, whatever its `Type`.
  bool operator==(const PokerCard& other) const { return Suit == other.Suit && Rank == other.Rank; }
};

struct PokerHand {
  std::vector<PokerCard> Cards;
  uint32_t Score = 0;
  RankClass HandRankClass = RankClass::HighCard;
  int PokerSum = 0;
};

// What a search found, in the order in which it was picked.
struct PokerDeck {
  PokerHand First5CardHand;
  PokerHand Second5CardHand;
  PokerHand Third3CardHand;
  PokerHand RemainCardHand;
};

struct PokerCardTool {
  static std::vector<PokerCard> ParseCards(std::string_view text);  // "as th 2c"
  static std::string CreateHandString(std::span<const PokerCard> cards);
  static CardMask ToMask(std::span<const PokerCard> cards);
  static std::vector<PokerCard> MaskToCards(CardMask mask);  // Spades, hearts, diamonds, clubs; each Ace to Two.
  static RankClass ConvertToRankClass(HandType type);

  static PokerHand GetPokerHand(std::span<const PokerCard> cards);
  // These two throw for fewer than 13 cards.
  static std::span<const PokerCard> GetRowCards(std::span<const PokerCard> cards, RowType row);
  static std::array<PokerHand, kRowCount> GetPokerHands(std::span<const PokerCard> cards);
  static bool CheckDeckIsLegal(std::span<const PokerCard> cards);
  static std::vector<PokerCard> GetCardsByDeck(const PokerDeck& deck);
  // Lowest first as the hand counts them: the Ace above the King, except in the straight A 2 3 4 5 that it starts.
  static void OrderAsRanked(std::span<PokerCard> cards);
};

// The kind of hand that a search prefers: a HandType, or simply the highest score.
enum class SearchBy {
  HighCard,
  Pair,
  TwoPair,
  Trips,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  HighValue
};
ENUM_NAMES(SearchBy, HighCard, Pair, TwoPair, Trips, Straight, Flush, FullHouse, FourOfAKind, StraightFlush, HighValue)

struct PokerDeckSearcher {
  // Picks greedily: each time the strongest hand of the wanted kind or, without one, the strongest of all. The result
  // need not be legal, and its hands have no `PokerSum`. Throws for fewer than 13 different cards.
  static PokerDeck SearchDeck(std::span<const PokerCard> cards, SearchBy searchBy);
};

}  // namespace zandrel
