// The box lottery: its boards, milestones, dot and titles, the draws that the server makes, and a draw whose box the
// board can't show.
#include <gmock/gmock.h>

#include "devserver/app/wallet.h"
#include "devserver/modes/coin_event/coin_event.h"
#include "driver/journeys.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_presenters.h"
#include "modes/coin_event/model/box_lottery.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum NoviceLoginAwardClaimState;

// The count comes from the draw count of the last claimed milestone: targets at or below it count
// as claimed, so 15 gives 1 and 40 gives 3. Zero means that nothing is claimed yet and isn't
// logged, unlike 15, 40 and 5.
TEST(BoxLottery, ClaimedMilestonesCountFromTheLastClaimed) {
  LogCapture errors(LogLevelEnum::Error);
  const std::vector<int> targets{10, 20, 30};
  for (const auto& [claimed, count] : {std::pair{0, 0}, {10, 1}, {20, 2}, {30, 3}, {15, 1}, {40, 3}, {5, 0}})
    EXPECT_EQ(ClaimedMilestones(targets, claimed), count) << claimed;
  EXPECT_EQ(std::ssize(errors.Lines()), 3) << "each count that is no milestone is logged";
  // The arguments after the targets are the last claimed milestone and the draws made. With 25
  // draws and no claim, 10 and 20 wait and 30 is locked; exactly 30 draws open 30 as well.
  EXPECT_THAT(MilestoneStates(targets, 0, 25), testing::ElementsAre(CanClaim, CanClaim, Locked));
  EXPECT_THAT(MilestoneStates(targets, 10, 30), testing::ElementsAre(AlreadyClaim, CanClaim, CanClaim));
}

TEST(BoxLottery, TheBoardInPlayTicksItsWonBoxesAndSkipsWhatItLacks) {
  LogCapture errors(LogLevelEnum::Error);
  std::vector<AwardSet> sets;
  // The award number tells board and slot at once, positive on the default board and negative on
  // the replacement, so one value shows which entry a box was built from.
  for (const bool isDefault : {true, false}) {
    for (int slot = 1; slot <= kBoxLotteryBoxes; ++slot)
      sets.push_back(
          {.IsDefault = isDefault, .SlotID = slot, .AwardDefine = {.AwardNumber = isDefault ? slot : -slot}});
  }
  // Won slots count from 1 and boxes from 0, so slots 3 and 10 tick boxes 2 and 9. Slots 27 and 0
  // lie outside the board: each is logged and ticks nothing.
  const auto boxes = BoxLotteryRewardDataBuilder::BuildBoxLotteryRewardViewData(true, sets, {3, 10, 27, 0});
  ASSERT_EQ(std::ssize(boxes), kBoxLotteryBoxes);
  EXPECT_EQ(boxes[0].AwardDefine.AwardNumber, -1) << "the replacement board";
  for (int i = 0; i < kBoxLotteryBoxes; ++i) EXPECT_EQ(boxes[i].isClaimed, i == 2 || i == 9) << i;
  EXPECT_EQ(std::ssize(errors.Lines()), 2);
  EXPECT_EQ(BoxLotteryRewardDataBuilder::BuildBoxLotteryRewardViewData(false, sets, {})[4].AwardDefine.AwardNumber, 5);
  // The argument is the number of draws before this one: after 25 the next is the 26th and ends
  // the first board, after 51 the 52nd ends the second.
  for (const auto& [before, ends] : {std::pair{25, true}, {51, true}, {0, false}, {26, false}, {24, false}})
    EXPECT_EQ(EndsBoard(before), ends) << before;
}

class BoxLotteryInLobby : public LobbyTest {};

TEST_F(BoxLotteryInLobby, TheDotShowsForADrawOrAMilestoneThatWaits) {
  auto& define = Get<GetLittleMaryAwardDefineProtocolModel>();
  auto& state = Get<GetLittleMaryDrawStateProtocolModel>();
  const auto& parser = Get<BoxLotteryParser>();
  define.SetPackage({.DrawCountAwardDefines = {{10, {}}, {20, {}}}});
  state.SetPackage({.DrawSpentCoins = 10, .DrawCount = 20, .ClaimedDrawCountAwardID = 10});
  EXPECT_TRUE(parser.IsHintActive());
  // With both milestones claimed only an affordable draw could light the dot, so this line relies
  // on the player holding fewer than 10 event coins.
  state.SetPackage({.DrawSpentCoins = 10, .DrawCount = 20, .ClaimedDrawCountAwardID = 20});
  EXPECT_FALSE(parser.IsHintActive());
  state.SetPackage({.DrawSpentCoins = 0, .DrawCount = 20, .ClaimedDrawCountAwardID = 20});
  EXPECT_TRUE(parser.IsHintActive()) << "coins equal to the cost pay a draw";
}

TEST_F(BoxLotteryInLobby, AnEventWithoutATitleTakesTheFallback) {
  driver_.AllowError("Not found BoxLotteryTitleLocalizationTable");
  const auto& titles = Get<BoxLotteryTitleLocalizationTable>();
  EXPECT_NE(titles.GetBoxLotteryTitle(1), titles.GetBoxLotteryTitle(0));
  EXPECT_EQ(titles.GetBoxLotteryTitle(77), titles.GetBoxLotteryTitle(0));
  EXPECT_FALSE(titles.GetBoxLotteryTitle(0).empty());
}

// A box that the board lacks, or one already won, lights nothing, and what the server granted still plays.
TEST_F(BoxLotteryInLobby, ADrawThatTheBoardCantShowStillEnds) {
  driver_.AllowError("The board has no box");
  driver_.AllowError("target reward is claimed");
  auto& view = Get<BoxLotteryView>();
  std::vector<BoxLotteryRewardViewData> boxes(kBoxLotteryBoxes);
  boxes[4].isClaimed = true;
  view.BuildBox(boxes);
  int ended = 0;
  // These are box indexes from 0: 40 is off the board, and 4 is the box marked as won above. Both
  // callbacks must run before PerformLottery returns, as nothing steps the app before the count is
  // read.
  view.PerformLottery(40, [&] { ++ended; });
  view.PerformLottery(4, [&] { ++ended; });
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(view.IsPerforming());
}

// The server's answer names a slot far below the first: the draw ends, and the player can draw again.
TEST_F(BoxLotteryInLobby, ADrawAnsweredWithASlotBelowTheFirstEnds) {
  driver_.AllowError("");  // What the game can't use of an extreme answer it logs.
  Play("server balance EventCoin 300");
  Restart();
  Get<BoxLotteryFacade>().OpenPanel();
  Play("wait box_lottery/draw\nserver extreme DrawLittleMaryAward negative\ntap box_lottery/draw\nwait 6");
  driver_.RunFile(JourneyPath("parts/play-awards.drive"));
  Play("wait box_lottery/draw\ntap box_lottery/exit\nwait no box_lottery");
}

class BoxLotteryServer : public ServerTest {
 protected:
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
  // A Result of 0 is a granted claim, and the tests take any other value as a refusal.
  int Claim(int drawCount) { return Call<ClaimLittleMaryDrawCountAwardCommand>({.DrawCount = drawCount}).Result; }
};

TEST_F(BoxLotteryServer, TheTwentySixthDrawBringsTheReplacementBoard) {
  const auto define = Call<GetLittleMaryAwardDefineCommand>();
  ASSERT_EQ(std::ssize(define.AwardSets), 2 * kBoxLotteryBoxes);
  for (int slot = 1; slot <= kBoxLotteryBoxes; ++slot) {
    EXPECT_EQ(define.AwardSets[slot - 1].SlotID, slot);
    EXPECT_TRUE(define.AwardSets[slot - 1].IsDefault);
  }
  // The refused draw must not be counted, since DrawCount is expected to be exactly one board at
  // the end.
  EXPECT_EQ(Call<DrawLittleMaryAwardCommand>().Result, CoinEventResult::kEventCoinsShort);
  const int cost = Call<GetLittleMaryDrawStateCommand>().DrawSpentCoins;
  // Coins for exactly one board, so the final balance of 0 shows that the draws took their full
  // cost.
  Wallet().Add(CurrencyType::EventCoin, cost * kBoxLotteryBoxes);
  std::vector<int> won;
  for (int draw = 0; draw < kBoxLotteryBoxes; ++draw) {
    const auto answer = Call<DrawLittleMaryAwardCommand>();
    ASSERT_EQ(answer.Result, 0);
    EXPECT_THAT(won, testing::Not(testing::Contains(answer.SlotID)));
    won.push_back(answer.SlotID);
    // Index 24 is the 25th draw, the last after which the won slots can be compared: the 26th
    // changes the board and empties the list.
    if (draw == kBoxLotteryBoxes - 2) {
      EXPECT_THAT(Call<GetLittleMaryDrawStateCommand>().DrawnSlots, testing::UnorderedElementsAreArray(won));
    }
  }
  const auto state = Call<GetLittleMaryDrawStateCommand>();
  EXPECT_TRUE(state.ReplacedAward);
  EXPECT_TRUE(state.DrawnSlots.empty());
  // The won slots start afresh with the new board, but the draw count runs on.
  EXPECT_EQ(state.DrawCount, kBoxLotteryBoxes);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), 0);
}

TEST_F(BoxLotteryServer, MilestonesAreClaimedInOrderOnceReached) {
  const auto milestones = Call<GetLittleMaryAwardDefineCommand>().DrawCountAwardDefines;
  ASSERT_GE(std::ssize(milestones), 2);
  EXPECT_NE(Claim(milestones[0].DrawCount), 0) << "not reached";
  // Sets the draws to the second milestone, which reaches the first as well, so the refusal that
  // follows comes from the order and not from too few draws.
  server_.RunScriptCommand("box-lottery", {"draws", std::to_string(milestones[1].DrawCount)});
  EXPECT_NE(Claim(milestones[1].DrawCount), 0) << "out of order";
  EXPECT_EQ(Claim(milestones[0].DrawCount), 0);
  EXPECT_NE(Claim(milestones[0].DrawCount), 0) << "twice";
  EXPECT_EQ(Claim(milestones[1].DrawCount), 0);
  // The state keeps the draw count of the last claimed milestone, not its position in the list,
  // which is the form that ClaimedMilestones takes.
  EXPECT_EQ(Call<GetLittleMaryDrawStateCommand>().ClaimedDrawCountAwardID, milestones[1].DrawCount);
}

}  // namespace
}  // namespace zandrel
