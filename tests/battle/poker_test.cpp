/*
 * Checks the scores of poker hands against the known counts for a whole pack, then the card tools:
 * parsing, order, legality of rows and the search for a deck. Hands are written as text, which
 * small helpers turn into cards and scores. A larger score means a stronger hand, for three cards
 * as well as five, so rows can be compared directly.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <unordered_set>

#include "battle/model/poker/rank_class.h"
#include "framework/files/files.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

std::vector<PokerCard> Cards(std::string_view text) { return PokerCardTool::ParseCards(text); }
uint32_t ScoreOf(std::string_view text) { return PokerCardTool::GetPokerHand(Cards(text)).Score; }
std::string TextOf(const PokerHand& hand) { return PokerCardTool::CreateHandString(hand.Cards); }

TEST(HandEvaluator, AllFiveCardHandsFallIntoTheKnownClassesAndScores) {
  using ByType = std::array<int, 9>;
  ByType hands{};
  ByType distinct{};
  std::unordered_set<uint32_t> scores;
  ForEachHand(kWholePack, 5, [&](CardMask hand) {
    const uint32_t score = EvaluateHand(hand);
    ++At(hands, HandTypeOf(score));
    if (scores.insert(score).second) ++At(distinct, HandTypeOf(score));
  });
  EXPECT_EQ(hands, (ByType{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40}));
  // High cards and flushes have 1277 strengths each: 1287 ways to pick five ranks, less the 10
  // straights. In the line above, a flush comes in four suits, 4 x 1277 = 5108.
  EXPECT_EQ(distinct, (ByType{1277, 2860, 858, 858, 10, 1277, 156, 156, 10}));
  EXPECT_EQ(std::accumulate(hands.begin(), hands.end(), 0), 2598960);
  EXPECT_EQ(scores.size(), 7462u);
}

TEST(HandEvaluator, ThreeAndFiveCardsShareOneScale) {
  // Three suited cards in sequence are no straight flush, so 4s 3s 2s is the weakest hand here.
  // With equal top cards, five cards beat three: as kh qd 3c 2s follows as ks qs.
  const char* const kRising[] = {
      "4s 3s 2s",       "7s 5h 4d 3c 2s", "as ks qs",       "as kh qd 3c 2s", "2s 2h 3d",       "qs qh kd tc 9s",
      "qs qh ad",       "as ah qd jc ts", "as ah kd",       "3s 3h 2d 2c as", "4s 4h 2d 2c 3s", "4s 4h 3d 3c 2s",
      "2s 2h 2d",       "2s 2h 2d 4c 3s", "as ah ad",       "as 2h 3d 4c 5s", "2s 3h 4d 5c 6s", "ts jh qd kc as",
      "7s 5s 4s 3s 2s", "as ks qs js 9s", "2s 2h 2d as ah", "3s 3h 3d 2s 2h", "2s 2h 2d 2c as", "3s 3h 3d 3c 2s",
      "as 2s 3s 4s 5s", "ts js qs ks as"};
  for (int index = 1; index < Count(kRising); ++index) {
    EXPECT_LT(ScoreOf(kRising[index - 1]), ScoreOf(kRising[index])) << kRising[index];
  }
}

TEST(HandEvaluator, SevenCardsScoreAsTheirBestFive) {
  // These fifteen cards give 6435 sets of seven, some with two triples, seven spades or a straight
  // from a low ace.
  const CardMask cards = PokerCardTool::ToMask(Cards("as ah ad ac 2s 2h 2d 3s 3h 4s 5s 5d 6s 9s kc"));
  ForEachHand(cards, 7, [](CardMask seven) {
    uint32_t best = 0;
    ForEachHand(seven, 5, [&](CardMask five) { best = std::max(best, EvaluateHand(five)); });
    ASSERT_EQ(EvaluateHand(seven), best) << PokerCardTool::CreateHandString(PokerCardTool::MaskToCards(seven));
  });
}

TEST(PokerCard, HasATextAndABit) {
  EXPECT_EQ(PokerCard::Parse("Ks"), (PokerCard{Suit::Spades, 13}));
  EXPECT_EQ(PokerCard::Parse("TH").ToString(), "th");
  EXPECT_EQ(PokerCard::Parse("2c").ToMask(), 1u);
  EXPECT_EQ(PokerCard::Parse("2d").ToMask(), 1u << 13);
  // Bits run from 2 to ace inside a suit, and spades come last: 3 x 13 + 12 = 51.
  EXPECT_EQ(PokerCard::Parse("as").ToMask(), CardMask{1} << 51);
  EXPECT_LT(PokerCard::Parse("as").CompareTo(PokerCard::Parse("2s")), 0);
  // The ace counts 14 in a sum, 14 + 13 + 2, though its rank is 1 and it sorts before the 2.
  EXPECT_EQ(PokerCardTool::GetPokerHand(Cards("as kh 2d")).PokerSum, 29);
  for (const char* text : {"1s", "ax", "a", ""}) EXPECT_THROW(PokerCard::Parse(text), std::out_of_range) << text;
  EXPECT_THROW((PokerCard{Suit::Clubs, 14}.ToMask()), std::out_of_range);
  EXPECT_THROW((PokerCard{static_cast<Suit>(-1), 2}.ToString()), std::out_of_range);
}

TEST(PokerRows, MayNotGetWeakerTowardsTheBack) {
  // Rows hold 3, 5 and 5 cards. Equal hands may follow each other, as the two ten-high straights
  // do, but a better kicker in front breaks the order. Cards after the thirteenth are ignored,
  // while twelve are too few.
  const std::pair<const char*, bool> kCases[] = {
      {"5s 5h 5d  6s 7h 8d 9c ts  ks kh kd kc 2s", true},  {"5s 5h 5d  6s 6h 8d 8c ts  ks kh kd kc 2s", false},
      {"as ah ks  ad ac qd jc ts  2s 2h 2d 2c 3s", false}, {"2s 3h 4d  6s 7h 8d 9c ts  6h 7d 8c 9s th", true},
      {"2s 3h 4d  7s 8h 9d tc js  6h 7d 8c 9s th", false}, {"2s 3h 4d  6s 7h 8d 9c ts  ks kh kd kc 2h  as ah", true},
      {"2s 3h 4d  6s 7h 8d 9c ts  ks kh kd kc", false},
  };
  for (const auto& [text, isLegal] : kCases) EXPECT_EQ(PokerCardTool::CheckDeckIsLegal(Cards(text)), isLegal) << text;
}

TEST(PokerCardTool, OrdersARowAsItsHandRanksIt) {
  // An ace goes first only where it is low in a straight; a pair goes behind its side cards.
  const std::pair<const char*, const char*> kCases[] = {
      {"as ts js qs kh", "ts js qs kh as"}, {"5d as 3c 2h 4s", "as 2h 3c 4s 5d"},
      {"ac 6c 7c 8c kc", "6c 7c 8c kc ac"}, {"kd as 2c", "2c kd as"},
      {"as ah 2c 3d 4h", "2c 3d 4h as ah"}, {"", ""},
  };
  for (const auto& [dealt, shown] : kCases) {
    std::vector<PokerCard> cards = Cards(dealt);
    PokerCardTool::OrderAsRanked(cards);
    EXPECT_EQ(PokerCardTool::CreateHandString(cards), shown) << dealt;
  }
}

TEST(PokerDeckSearcher, TakesTheStrongestHandsAndKeepsNonnativeMarks) {
  std::vector<PokerCard> cards = Cards("2c 9s 8s 7s 6s 5s qs qh qd qc ah kd 4h 4d 3c");
  cards[0].Type = cards[1].Type = PokerCard::kNonnative;
  const PokerDeck deck = PokerDeckSearcher::SearchDeck(cards, SearchBy::HighValue);
  const std::vector<PokerCard> arranged = PokerCardTool::GetCardsByDeck(deck);
  EXPECT_EQ(PokerCardTool::CreateHandString(arranged), "4h kd 4d qs ah qh qd qc 9s 8s 7s 6s 5s 3c 2c");
  EXPECT_EQ(deck.Second5CardHand.HandRankClass, RankClass::FourOfAKind);
  for (const PokerCard& card : arranged) EXPECT_EQ(card.IsNonnative(), card == cards[0] || card == cards[1]);
}

TEST(PokerDeckSearcher, PrefersTheWantedKindEvenIfTheResultIsIllegal) {
  const PokerDeck deck =
      PokerDeckSearcher::SearchDeck(Cards("as js 8s 5s 2s kh kd kc 9h 9d 3h 4c 7d"), SearchBy::Flush);
  EXPECT_EQ(TextOf(deck.First5CardHand), "as js 8s 5s 2s");
  // The flush was asked for and takes the back row, so the stronger full house ends up in front of
  // it.
  EXPECT_EQ(deck.Second5CardHand.HandRankClass, RankClass::FullHouse);
  EXPECT_FALSE(PokerCardTool::CheckDeckIsLegal(PokerCardTool::GetCardsByDeck(deck)));
  EXPECT_THROW(PokerDeckSearcher::SearchDeck(Cards("as js 8s 5s 2s kh kd kc 9h 9d 3h 4c as"), SearchBy::Pair),
               std::out_of_range);
}

TEST(PokerRankClassAdditionTable, KeepsTheLinesBeforeADamagedOne) {
  TempDataFolder folder;
  PokerRankClassAdditionTable table;
  // The last line has one value instead of three, which raises the error. The two lines before it,
  // one with its class as a name and one as a number, stay in the table.
  EXPECT_THROW(table.Load(folder.Write("Additions.csv", "Class,0,1,2\nThreeOfAKind,3,1,1\n3,1,2,1\nPair,1\n")),
               FileError);
  EXPECT_EQ(table.GetAddition(RowType::FirstRow, RankClass::ThreeOfAKind), "3");
  EXPECT_EQ(table.GetAddition(RowType::SecondRow, RankClass::FullHouse), "2");
  EXPECT_EQ(table.GetAddition(RowType::FirstRow, RankClass::Pair), "");
  EXPECT_EQ(table.GetAddition(RowType::FirstRow, RankClass{}), "1");
}

}  // namespace
}  // namespace zandrel
