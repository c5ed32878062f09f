/*
 * Takes the battle room through the time before a battle, when it waits for a match, a friend or a
 * training start, and checks where each way out leads. Each test enters with its own entry data,
 * hands in the server's answer as a packet, and then reads the battle state, the recorded exit or
 * the screen. Several tests measure time limits, so their waits add up and can't be changed one by
 * one.
 */
#include "battle/model/invite_cool_down.h"
#include "battle/room/search/search_opponent_facade.h"
#include "tests/battle/room/room_test.h"

namespace zandrel {
namespace {

class SearchTest : public RoomTest {
 protected:
  void EnterAsFriend(BattleOpponentType role) {
    Enter({.GameMode = GameMode::FriendInvitedGame, .BattleOpponentType = role, .RoomId = 7});
  }
};

TEST_F(SearchTest, AMatchLeadsThroughTheIntroAndALateCancelIsIgnored) {
  Enter();
  Play("tap search/cancel\nexpect search/cancel disabled");
  Receive(CancelMatchResultPacket{.Result = false});
  EXPECT_EQ(State(), BattleState::Matching);

  Receive(Start());
  // This answer would end a running search, but the start packet came first and the intro goes on.
  Receive(CancelMatchResultPacket{.Result = true});
  EXPECT_FALSE(exit_);
  EXPECT_EQ(State(), BattleState::IntroPlayers);
  Play(R"(expect no search
          expect intro/opponent/name "<b>Grukk</b>"
          expect intro/opponent/guild "Iron Wolves"
          expect no intro/opponent/streak
          expect intro/self/streak "3 wins in a row"
          wait 1
          shot room-intro
          wait no intro 5)");
  EXPECT_EQ(State(), BattleState::DeployCard);
}

TEST_F(SearchTest, TheTitleChangesAndACancelledSearchHandsBackNoResult) {
  Enter({.GameMode = GameMode::ContestMode});
  // The first title must still stand after 13 seconds and the second must follow within 4 more.
  Play(R"(wait 13
          expect @BattleSearchingForOpponents
          wait @BattleSearchingForOpponents1 4
          tap search/cancel)");
  Receive(CancelMatchResultPacket{.Result = true});
  ASSERT_TRUE(exit_);
  EXPECT_EQ(exit_->GameMode, GameMode::ContestMode);
  EXPECT_EQ(exit_->BattleResultType, BattleResultType::NoResult);

  // A start packet that comes after the exit no longer moves the state on.
  Receive(Start());
  EXPECT_EQ(State(), BattleState::Matching);
}

TEST_F(SearchTest, ARefusedJoinLeavesTheRoomAndSaysWhy) {
  driver_.AllowError("JoinMatchFailed");
  for (const auto& [code, key] : {std::pair{1, "@MatchErrorServerInMaintenance"}, {4, "@MatchErrorUnexpectedError"}}) {
    // Entering again clears exit_, so the second code has to cause an exit of its own.
    Enter();
    Receive(JoinMatchResultPacket{.Result = code});
    EXPECT_TRUE(exit_);
    driver_.WaitFor(key);
    driver_.Tap("@ButtonConfirm");
  }
}

TEST_F(SearchTest, TrainingShowsNoPanelAndStartsASecondAfterItsAnswer) {
  Enter({.GameMode = GameMode::Training});
  Play("expect loading_page\nexpect no search");
  Receive(JoinTutorialBattleRoomResultPacket{});
  Receive(Start(GameMode::Training));
  // The start packet is already in, yet the state holds at Matching until the delay is over; the
  // intro then has one second to appear.
  EXPECT_EQ(State(), BattleState::Matching);
  Play("wait intro/@TrainingMode 1\nexpect no intro/self/trophy\nexpect no loading_page");
}

TEST_F(SearchTest, ASearchResumedAfterARestartCanStillMatch) {
  Enter({.IsNetworkRecovery = true, .GameMode = GameMode::NormalGame});
  Get<SearchOpponentFacade>().NetworkRecovery();
  driver_.WaitFor("search");
  Receive(Start());
  EXPECT_EQ(State(), BattleState::IntroPlayers);
}

TEST_F(SearchTest, AnInvitationExpiresUnlessTheSearchWasLeft) {
  EnterAsFriend(BattleOpponentType::Friend_Inviter);
  Play("shot room-invitation\nwait 58");
  EXPECT_FALSE(exit_);
  // The invitation runs out after about 60 seconds: it still stands at 58, and 2 more end it.
  driver_.Wait(2);
  EXPECT_TRUE(exit_);

  EnterAsFriend(BattleOpponentType::Friend_Inviter);
  Get<SearchOpponentFacade>().ForceQuit();
  // This is longer than the invitation lasts, so a timer left running by ForceQuit would show up
  // as an exit.
  driver_.Wait(61);
  EXPECT_FALSE(exit_);
}

TEST_F(SearchTest, ACancelledInvitationIsWithdrawnAndStartsTheCoolDown) {
  EnterAsFriend(BattleOpponentType::Friend_Inviter);
  driver_.Wait(11);
  EXPECT_FALSE(Get<LastTimeCancelInviteFriendBattleLocalModel>().CheckIsInInviteAgainCoolDown());
  driver_.Tap("invite_waiting/cancel");
  Receive(CloseFriendBattleRoomResultPacket{});
  Play("server expect CancelFriendBattleInvitation 1");
  EXPECT_TRUE(exit_);
  EXPECT_TRUE(Get<LastTimeCancelInviteFriendBattleLocalModel>().CheckIsInInviteAgainCoolDown());
  // The phone's clock set an hour behind holds it no longer than the ten seconds that it lasts.
  Play("phone clock -1h\nwait 9");
  EXPECT_TRUE(Get<LastTimeCancelInviteFriendBattleLocalModel>().CheckIsInInviteAgainCoolDown());
  // With the 9 seconds before, this makes about 10.5 since the cancel, just past the ten.
  Play("wait 1.5");
  EXPECT_FALSE(Get<LastTimeCancelInviteFriendBattleLocalModel>().CheckIsInInviteAgainCoolDown());
}

TEST_F(SearchTest, AnInviteeWhoComesTooLateIsTold) {
  EnterAsFriend(BattleOpponentType::Friend_Invitee);
  Receive(JoinFriendBattleRoomResultPacket{.Result = 1});
  EXPECT_TRUE(exit_);
  driver_.WaitFor("@CommunityFriendEndMatch");
}

}  // namespace
}  // namespace zandrel
