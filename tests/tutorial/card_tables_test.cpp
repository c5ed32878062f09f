// The card tutorial's tables: how their lines are read, and that the shipped ones tell one true story.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/files/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"
#include "tutorial/card/deploy_tables.h"
#include "tutorial/card/round_results.h"

namespace zandrel {
namespace {

// Fills a whole line round its first three cards. With "As,-1,Kd" the thirteen cells from 3 to 15
// become -1, which makes sixteen card cells, and eight Flush_N cells after firstRow make nine
// suggested rows. firstCards has to hold exactly three cells, or all that follows shifts.
std::string DealLine(int step, const std::string& firstCards, const std::string& firstRow = "Pair_N") {
  std::string line = std::to_string(step) + "," + firstCards;
  for (int cell = 3; cell < 16; ++cell) line += ",-1";
  line += "," + firstRow;
  for (int cell = 1; cell < 9; ++cell) line += ",Flush_N";
  return line + "\n";
}

TEST(CardTutorialDeals, CloseGapsAndTakeTheFirstLineOfAStep) {
  const TempDataFolder folder;
  DeployCardTutorialPokerTable deals;
  // Step 1 stands twice, and the first of its lines must win. The -1 between As and Kd leaves no
  // hole in the hand, and FullHouse_Y splits into a name and a true flag.
  deals.Load(folder.Write("Deals.csv", "header\n" + DealLine(1, "As,-1,Kd", "FullHouse_Y") + DealLine(1, "2s,3s,4s")));

  EXPECT_EQ(deals.GetPokerCardsByStepId(1), PokerCardTool::ParseCards("as kd"));
  const TutorialRecommendData& first = deals.GetRecommendDeckByStepId(1)[0];
  EXPECT_EQ(first.RecommendDecks, (std::array<std::string, 3>{"FullHouse", "Flush", "Flush"}));
  EXPECT_EQ(first.IsGreatClass, (std::array{true, false, false}));

  const LogCapture log;
  // A step without a line still gives a full deck instead of throwing, and leaves one line in the
  // log. The capture has to exist before this call to see that line.
  EXPECT_EQ(Count(deals.GetPokerCardsByStepId(2)), kDeckCardCount);
  EXPECT_EQ(Count(log.Lines()), 1);
}

TEST(CardTutorialDeals, RefuseADamagedLine) {
  const TempDataFolder folder;
  // One fault in each: a card that can't be read, a suggestion without its _Y or _N, and a line
  // that ends after its first card.
  for (const std::string& line : {DealLine(1, "As,Xx,Kd"), DealLine(1, "As,2s,Kd", "Pair"), std::string("1,As\n")}) {
    EXPECT_ANY_THROW(DeployCardTutorialPokerTable().Load(folder.Write("Deals.csv", "header\n" + line))) << line;
  }
}

TEST(CardTutorialResults, ReadEachSideFromItsOwnFiles) {
  const TempDataFolder folder;
  folder.Write("CardTutorialSelfRoundBattleResultDefine.csv", "header\n1,900,5,3,1\n");
  folder.Write("CardTutorialOpponentRoundBattleResultDefine.csv", "header\n1,400,0,0,0\n");
  // Card cells with 0 or nothing in them are dropped, so three cards remain of five cells. The
  // result word is matched with its case: the lower-case win falls back to Draw, while Lose on the
  // other side is understood. TRUE in capitals still counts as true.
  folder.Write("CardTutorialSelfRoundBattleResultRowDefine.csv", "header\n1,1,As,Ks,0,,Qs,1.5,7,2,win,TRUE\n");
  folder.Write("CardTutorialOpponentRoundBattleResultRowDefine.csv", "header\n1,1,2s,3s,4s,0,0,1,8,1,Lose,False\n");
  TutorialRoundBattleResultDefineTable results;
  results.Load(folder.PathOf(""));

  const RoundBattleResultRowDefine& row = results.GetRowDefine(PlayerType::Self, 1, 1);
  EXPECT_EQ(row.PokerCards, PokerCardTool::ParseCards("as ks qs"));
  EXPECT_EQ(row.BattleResult, BattleResult::Draw);
  EXPECT_TRUE(row.IsDead);
  EXPECT_EQ(results.GetRowDefine(PlayerType::Opponent1, 1, 1).BattleResult, BattleResult::Lose);
  EXPECT_EQ(results.GetMainDefine(PlayerType::Opponent1, 1).Hp, 400);
  // Unlike a missing step of the deals, a missing round or row throws.
  EXPECT_THROW(results.GetMainDefine(PlayerType::Self, 2), std::out_of_range);
  EXPECT_THROW(results.GetRowDefine(PlayerType::Self, 1, 2), std::out_of_range);
}

// A lesson that broke the rules would teach them wrongly.
TEST(CardTutorialStory, TheRowsThatFightAreThoseArrangedAndTheStrongerHandWins) {
  DeployCardTutorialPokerTable deals;
  deals.Load(ShippedDataPath("Tutorial/DeployCard/CardTutorialPokers.csv"));
  TutorialRoundBattleResultDefineTable results;
  results.Load(ShippedDataPath("Tutorial/RoundBattleResult/"));

  EXPECT_FALSE(PokerCardTool::CheckDeckIsLegal(deals.GetPokerCardsByStepId(100)));
  EXPECT_TRUE(std::ranges::is_permutation(deals.GetPokerCardsByStepId(100), deals.GetPokerCardsByStepId(102)));
  EXPECT_TRUE(std::ranges::is_permutation(deals.GetPokerCardsByStepId(201), deals.GetPokerCardsByStepId(202)));
  for (const int round : {1, 2}) {
    // Round 1 gives step 1 * 100 + 2 = 102 and round 2 gives 202, the hands as the player has
    // arranged them.
    const std::vector<PokerCard>& arranged = deals.GetPokerCardsByStepId(round * 100 + 2);
    std::vector<PokerCard> opposed;
    for (int row = 0; row < kRowCount; ++row) {
      const RoundBattleResultRowDefine& own = results.GetRowDefine(PlayerType::Self, round, row + 1);
      const RoundBattleResultRowDefine& other = results.GetRowDefine(PlayerType::Opponent1, round, row + 1);
      // Compared in order, not as a permutation, so the fight must show the very sequence that was
      // arranged. The table counts rows from 1, kRowTypes from 0.
      EXPECT_TRUE(std::ranges::equal(own.PokerCards, PokerCardTool::GetRowCards(arranged, kRowTypes[row])));
      const bool isStronger =
          PokerCardTool::GetPokerHand(own.PokerCards).Score > PokerCardTool::GetPokerHand(other.PokerCards).Score;
      // Equal scores would count as a loss for the player's side here, so the shipped rows can't
      // hold a draw.
      EXPECT_EQ(own.BattleResult, isStronger ? BattleResult::Win : BattleResult::Lose);
      EXPECT_EQ(other.BattleResult, isStronger ? BattleResult::Lose : BattleResult::Win);
      opposed.insert(opposed.end(), other.PokerCards.begin(), other.PokerCards.end());
    }
    EXPECT_TRUE(PokerCardTool::CheckDeckIsLegal(arranged));
    EXPECT_TRUE(PokerCardTool::CheckDeckIsLegal(opposed));
    EXPECT_EQ(PokerCardTool::ToMask(arranged) & PokerCardTool::ToMask(opposed), 0u) << "one pack, round " << round;
  }
}

}  // namespace
}  // namespace zandrel
