/*
 * Brings a battle to its end by a result, a surrender, a failed claim or as a spectator, and
 * checks the result screen and what the room hands over in exit_. The usual path is to set the
 * answer to the claim, reach the deploy phase, receive the server's result, send the claim and
 * then report the game over, which opens the screen. The answer has to be in place before the
 * claim is sent. The last test skips the room's flow and checks the display data alone.
 */
#include "battle/link/socket_facade.h"
#include "battle/model/state/rounds.h"
#include "battle/room/ending/end_battle_game_facade.h"
#include "battle/room/enter_spectating_facade.h"
#include "battle/room/surrender/surrender_button.h"
#include "battle/widgets/game_result.h"
#include "tests/battle/room/room_test.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

// The awards are also used on their own, so that a defeat or another mode can be tried with a
// chest among them.
ClaimBattleAwardResultPackage Victory() {
  return {
      .BattleResult = static_cast<int>(BattleResultType::Win),
      .Trophy = 30,
      .SeasonPassExp = 5,
      .Awards = {{static_cast<int>(CommonAwardType::Credit), 0, 40}, {static_cast<int>(CommonAwardType::Chest), 1, 1}},
      .OtherInfo = {3120}};
}

class EndingTest : public RoomTest {
 protected:
  // Sets the round first, because whether a surrender is allowed depends on it, and shows the
  // button itself instead of waiting for the room to do so.
  void TapSurrender(int round) {
    Get<RoundCountsProtocolModel>().SetRoundCounts(round);
    Get<SurrenderButtonView, OutsideSurrenderButtonTag>().SetButtonActive(true);
    driver_.Tap("outside_surrender_button/surrender");
  }

  // Puts the room into the replay of the final round. The two lives recorded are what tells the
  // loser from the winner.
  void ReplayLastRound(int ownLife, int opponentLife) {
    Get<BattleMainStateModel>().SetState(BattleState::RoundBattleResult);
    auto& result = Get<RoundBattleResultProtocolModel>();
    result.RecordRoundCount(Start().MaxRound);
    result.RecordRoundResultEnd(PlayerType::Self, {.CurrentHP = ownLife});
    result.RecordRoundResultEnd(PlayerType::Opponent1, {.CurrentHP = opponentLife});
  }
};

// The claim is answered before the replay is over, so its result has to be kept as not yet
// displayed. The first OnGameOver shows it without an exit, and the second brings the exit button.
// Leaving marks the result as displayed.
TEST_F(EndingTest, TheResultWaitsForTheReplayAndItsButtonForTheServer) {
  claims_.Answer = Victory();
  ReachDeploy();
  Receive(GameResultPacket{BattleResult::Win});
  Get<EndBattleGameFacade>().SendClaimBattleCommand();
  Play("expect no battle_result");
  EXPECT_TRUE(Get<BattleGameResultTxtModel>().CheckHasNotDisplayedYetData());

  Get<EndBattleGameFacade>().OnGameOver();
  Play(R"(expect battle_result/win
          expect battle_result/trophy "+30"
          wait 1.2
          expect battle_result/flag "x5"
          shot room-victory
          wait 1
          expect no battle_result/exit)");
  Get<EndBattleGameFacade>().OnGameOver();
  Play("expect no loading_page\ntap battle_result/exit");

  ASSERT_TRUE(exit_);
  EXPECT_EQ(exit_->BattleResultType, BattleResultType::Win);
  EXPECT_EQ(exit_->Trophy, 30);
  EXPECT_EQ(exit_->AwardDefines.size(), 2u);
  EXPECT_FALSE(Get<BattleGameResultTxtModel>().CheckHasNotDisplayedYetData());
}

// The same chat button offers a surrender during the battle, which shows that its absence later
// comes from the result and not from the picker.
TEST_F(EndingTest, TheChatStaysWithTheResultButOffersNoSurrender) {
  claims_.Answer = Victory();
  ReachDeploy();
  Play("tap chat_button/chat\nexpect chat_picker/surrender\ntap chat_picker/cancel");
  Receive(GameResultPacket{BattleResult::Win});
  Get<EndBattleGameFacade>().SendClaimBattleCommand();
  Get<EndBattleGameFacade>().OnGameOver();
  Play("wait battle_result/win\ntap chat_button/chat\nexpect chat_picker\nexpect no chat_picker/surrender");
}

// Whether the link closes before the result shows, or while it shows.
class ResultLinkTest : public EndingTest, public testing::WithParamInterface<bool> {};

// The server closes the battle's link once its end has been seen: nothing said on the result screen could then reach
// the other player, so from then on the chat is not offered there.
TEST_P(ResultLinkTest, TheResultOffersNoChatOnceTheLinkHasClosed) {
  claims_.Answer = Victory();
  ReachDeploy();
  Receive(GameResultPacket{BattleResult::Win});
  Get<EndBattleGameFacade>().SendClaimBattleCommand();
  // With true the link is already closed when the screen opens. The second closing below then
  // changes nothing, and both cases must end alike.
  if (GetParam()) Get<WebSocketStateModel>().SetState(WebSocketState::Closed);
  Get<EndBattleGameFacade>().OnGameOver();
  Play("wait battle_result/win");
  Get<WebSocketStateModel>().SetState(WebSocketState::Closed);
  Play("wait 0.1\nexpect no chat_button/chat");
}
INSTANTIATE_TEST_SUITE_P(, ResultLinkTest, testing::Bool());

// No answer to the claim is set here, so it fails. The exit then carries no result, although the
// server reported a win.
TEST_F(EndingTest, AFailedClaimStillLetsThePlayerGo) {
  ReachDeploy();
  ConfirmSurrender(BattleResult::Win);
  Play("expect @OpponentSurrendered\nshot room-surrender\nwait @BattleErrorInfo\ntap @ButtonConfirm");
  ASSERT_TRUE(exit_);
  EXPECT_EQ(exit_->BattleResultType, BattleResultType::NoResult);
}

// Confirming blocks the player's input until the server replies. If the link closes first, that
// reply can't come, so the block has to be lifted by the closing itself, one frame later.
TEST_F(EndingTest, SurrenderWaitsForItsRoundAndNeverBlocksForGood) {
  ReachDeploy();
  TapSurrender(1);
  Play(R"(expect "You can surrender from round 2")");

  TapSurrender(2);
  Play("wait @AskSurrender\ntap @ButtonConfirm");
  EXPECT_TRUE(Get<PlayerBehaviourBlock>().IsActive());
  Get<WebSocketStateModel>().SetState(WebSocketState::Closed);
  driver_.Frame();
  EXPECT_FALSE(Get<PlayerBehaviourBlock>().IsActive());
}

// With 60 life against 10 the player is winning and is told that the battle is over. With 10
// against 60 the surrender goes through and the state changes at once, but the claim waits for the
// server's result and is sent once. The chest among the awards is not shown on a defeat.
TEST_F(EndingTest, OnlyTheLoserCanCutTheLastReplayShort) {
  claims_.Answer = {
      .BattleResult = static_cast<int>(BattleResultType::Lose), .Trophy = -20, .Awards = Victory().Awards};
  ReachDeploy();
  ReplayLastRound(60, 10);
  TapSurrender(5);
  Play("tap @ButtonConfirm\nexpect @BattleIsOver");

  ReplayLastRound(10, 60);
  TapSurrender(5);
  Play("tap @ButtonConfirm\nexpect @SelfSurrender");
  EXPECT_EQ(State(), BattleState::EndBattleGame);
  EXPECT_EQ(claims_.Count, 0);

  ConfirmSurrender(BattleResult::Lose);
  Play(R"(wait battle_result/lose
          expect battle_result/trophy "-20"
          expect no battle_result/chest
          wait 1
          shot room-defeat)");
  EXPECT_EQ(claims_.Count, 1);
}

// A refused request to leave shows an error and keeps the spectator in the room until the battle
// ends. The screen then says that it is over, not who won, and no claim is sent.
TEST_F(EndingTest, ASpectatorClaimsNothingAndSeesTheBattleEnd) {
  Enter({.GameMode = GameMode::Undefined, .BattleOpponentType = BattleOpponentType::Spectate});
  Receive(SpectateBattleResult{});
  Receive(EnterSpectatingResultPacket{Start()});
  driver_.WaitFor("intro");
  Get<EnterSpectatingFacade>().Leave();
  Receive(LeaveSpectateRecvPacket{.Result = 1});
  Play("expect @LeaveWatchFailedInfo\ntap @ButtonConfirm");

  ConfirmSurrender(BattleResult::Win);
  Play("expect @PlayerSurrender\nwait battle_result/over\ntap battle_result/exit");
  EXPECT_EQ(claims_.Count, 0);
  ASSERT_TRUE(exit_);
  EXPECT_TRUE(exit_->IsSpectateMode);
}

TEST_F(EndingTest, TheChestSlotAndTheContestScoreFollowTheMode) {
  const auto build = [](ClaimBattleAwardData claim) {
    return Get<GameResultDisplayDataBuilder>().GetDisplayData(claim, false);
  };
  // In the default mode, no chest among the awards is taken to mean that the slots are full. A
  // challenge has no chest even if the awards contain one.
  EXPECT_EQ(build({}).GainBattleChestStatus, GainBattleChestStatus::ChestIsFull);
  EXPECT_EQ(build({Victory().Awards}).GainBattleChestStatus, GainBattleChestStatus::HasChest);
  EXPECT_EQ(build({Victory().Awards, GameMode::Challenge}).GainBattleChestStatus, GainBattleChestStatus::MustBeNoChest);

  Get<BattleModeHooks>().ContestBetPoints = [](int index) { return index == 1 ? std::optional(20) : std::nullopt; };
  struct Case {
    int BetIndex, Gain, Original, Bonus;
  };
  // A gain is split at the points bet: with 20 bet, 30 becomes 20 and a bonus of 10. A loss of 15
  // is not split, nor is a gain whose index has no bet points, such as -1 or 9. The trophies stay
  // at 0 because the gain goes to the contest score.
  for (const Case& c : {Case{1, 30, 20, 10}, {1, -15, -15, 0}, {-1, 30, 30, 0}, {9, 30, 30, 0}}) {
    // The index is read from the saved record of entering the room, not from the claim, so it must
    // be saved before the data is built.
    LastEnterBattleRoomTxtModel().Save({.EnterContestData = {.BetPointsIndex = c.BetIndex}});
    const GameResultDisplayData data = build({.GameMode = GameMode::ContestMode, .TrophyAdded = c.Gain});
    EXPECT_EQ(data.TrophiesAdded, 0);
    EXPECT_EQ(data.ContestScoreData.OriginalScore, c.Original);
    EXPECT_EQ(data.ContestScoreData.BonusScore, c.Bonus);
  }
}

}  // namespace
}  // namespace zandrel
