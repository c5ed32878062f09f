/*
 * Plays whole rounds through the RoundBattleResultFacade and checks what it reports: packets sent,
 * the game-over flag and the battle speed. The fixture's Play and Run move the replay to its next
 * stop, and ContinueCompare releases it from a compared row. With no compare handler a test can
 * look at each stop; otherwise the replay runs through.
 */
#include "battle/result/tween_group.h"
#include "tests/battle/result/replay_test.h"

namespace zandrel {
namespace {

class ResultFacade : public ReplayTest {
 protected:
  float Speed() { return kernel_.Get<BattleSpeedInfo>().GetCurrentSpeed(); }
};

TEST_F(ResultFacade, ReportsEachRowWaitsAtItsCompareAndReportsTheEnd) {
  int checks = 0;
  Replay().RegisterOnCheckResult([&] { ++checks; });
  Replay().RegisterOnPauseCompare(nullptr);
  Play(QuietRound(1));
  // Play has already stopped at the first compare, so row 0 is sent before the wait. Each pass
  // then releases one row, and the third Run reaches the end.
  for (const char* sent : {"row 0, ", "row 0, row 1, ", "row 0, row 1, row 2, "}) {
    EXPECT_EQ(sent_, sent);
    EXPECT_EQ(checks, 0);
    Replay().ContinueCompare();
    Run();
  }
  EXPECT_EQ(sent_, "row 0, row 1, row 2, end");
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(isGameOver_, false);
}

TEST_F(ResultFacade, TheStoredResultDecidesWhetherTheBattleIsOver) {
  // With 5 rounds at most and 500 occupancy left, round 4 with 499 damage goes on. Round 5, a life
  // of 0 on either side, or damage of exactly 500 each end the battle.
  const struct {
    int Round, SelfHp, OpponentHp, OpponentDamage;
    bool IsOver;
  } cases[] = {{4, 1, 1, 499, false}, {5, 1, 1, 0, true}, {1, 0, 1, 0, true}, {1, 1, 0, 0, true}, {1, 1, 1, 500, true}};
  StartBattle({.Mode = 2, .StrongholdRemainOccupancy = 500});
  for (const auto& test : cases) {
    RoundBattleResultPacket packet = QuietRound(test.Round);
    packet.RoundBattleResults[0].CurrentHP = test.SelfHp;
    packet.RoundBattleResults[1].CurrentHP = test.OpponentHp;
    packet.RoundBattleResults[1].TotalDamage = test.OpponentDamage;
    Play(packet);
    EXPECT_EQ(isGameOver_, test.IsOver) << &test - cases;
  }
}

TEST_F(ResultFacade, CatchesUpWithTheServerAfterAResume) {
  std::vector<float> speeds;
  Replay().RegisterOnPauseCompare([&] {
    speeds.push_back(Speed());
    Replay().ContinueCompare();
  });
  kernel_.Get<RoundBattleResultPacketRecorder>().RecordRoundBattleResultPacketFromResume(2, QuietRound(2));
  Replay().NetworkRecovery();
  Run();
  // The first two rows are rushed at speed 5 and the third is back at 1, yet all three are still
  // reported.
  EXPECT_THAT(speeds, testing::ElementsAre(5, 5, 1));
  EXPECT_EQ(sent_, "row 0, row 1, row 2, end");
}

TEST_F(ResultFacade, ALethalBlowSlowsTimeAndAForcedQuitEndsEverythingSilently) {
  Replay().RegisterOnPauseCompare(nullptr);
  Play(QuietRound(1));
  // The blow equals the full life and is flagged as lethal, which drops the speed to a quarter.
  kernel_.Get<PlayerBattleResultInfoTweenGroup>().StartDecreaseHpAndShield(PlayerType::Self, kLife, true);
  EXPECT_EQ(Speed(), 0.25f);

  Replay().ForceQuit();
  // Continuing after the quit must have no effect: speed is normal again, no further row or end is
  // sent, and the over callback never fires.
  Replay().ContinueCompare();
  Run();
  EXPECT_EQ(Speed(), 1);
  EXPECT_EQ(sent_, "row 0, ");
  EXPECT_EQ(isGameOver_, std::nullopt);
}

}  // namespace
}  // namespace zandrel
