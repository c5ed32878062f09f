/*
 * Plays the battle tutorial from different stored steps and disturbs it with restarts, lost
 * battles and refused, failed or late answers. The step lives on the server, in the profile's
 * FeedStep: a test stores one, logs in, drives the game by script and then reads the step and the
 * wallet back. Together these show whether the tutorial resumed where it stood and whether an
 * award was paid twice. The last fixture leaves out the game and sends the commands straight to
 * the server.
 */
#include <gmock/gmock.h>

#include "app/model/analytics.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/heroes/heroes.h"
#include "framework/text/format.h"
#include "rewards/model/chest_slots.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"
#include "tutorial/model/tutorial_progress.h"

namespace zandrel {
namespace {

using devserver::Profile;

class BattleTutorialTest : public LobbyTest {
 protected:
  // Replaces the inherited set-up, because the step has to be stored before the log-in, which each
  // test starts for itself.
  void SetUp() override {}

  void StartAt(int progress) {
    Play(Format("server tutorial {0}", progress));
    driver_.RunFile(JourneyPath("parts/log-in.drive"));
  }
  void Run(const std::string& part) { driver_.RunFile(JourneyPath("first-run/" + part + ".drive")); }
  // Waits for the login page to come before waiting for it to go; straight after the restart, its
  // absence alone could be met too early.
  void Relaunch() { Play("restart\nwait login_page\nwait no login_page\nwait no loading_page"); }
  int Progress() { return Server().Player().State<Profile>().FeedStep; }
  // As one text, so that a single comparison notices a change in any part of the wallet.
  std::string Wallet() { return ToJson(Server().Player().State<devserver::Wallet>()); }

  void ExpectOneChestInTheSlots() { Play("expect \"Empty\" count 3"); }
  // Takes "player" or "opponent". With the loser's life at 1, one decided round ends the battle.
  // The rows are told from the player's side, so they are won when the opponent is to lose.
  void EndBattle(const std::string& loser) {
    Play("tap training_lobby/battle\nserver battle life " + loser + " 1\nwait incomplete 60");
    Play(loser == "player" ? "server battle rows lose lose lose" : "server battle rows win win win");
    Play("server battle resolve\nwait battle_result 120\ntap battle_result/exit");
  }
};

TEST_F(BattleTutorialTest, ARestartAtEachStageResumesThereAndPaysNothingTwice) {
  StartAt(1);
  Play("tap tutorial_skip/skip\nwait guide/hint");
  Relaunch();
  // The delay keeps the first advance unanswered while the three taps fall. The step must still
  // end at 2, one further, not one for each tap.
  Play("wait word_banner\ntap tutorial_skip/skip\nwait guide/hint\nserver delay SetTutorialProgress 2");
  Play("repeat 3 tap at 360 640\nwait training_lobby/finger");
  EXPECT_EQ(Progress(), 2);

  // In the middle of the battle.
  Play("tap training_lobby/battle\nwait incomplete 60");
  Relaunch();
  Play("expect training_lobby/training \"2/3\"\nexpect no guide");
  EndBattle("opponent");
  Play("wait training_lobby/finished");
  // The win carries the step from 2 to 5 in one go.
  EXPECT_EQ(Progress(), 5);

  // Before the gift, and with it half shown.
  const std::string beforeGift = Wallet();
  Relaunch();
  Play("tap tutorial_skip/skip\nwait chest_burst");
  // Taken once the chest has burst, when the gift is already paid. The same wallet after the
  // farewell shows that neither restart in between paid it again.
  const std::string afterGift = Wallet();
  EXPECT_NE(afterGift, beforeGift);
  Relaunch();
  Play("tap tutorial_skip/skip\nwait guide/\"Word of*\"");
  Run("naming");

  Play("wait guide/hint");
  Relaunch();
  Play("expect player_bar/name \"Wren\"\ntap tutorial_skip/skip\nwait guide/\"Wren!*\"");
  Run("farewell");
  EXPECT_EQ(Progress(), 7);
  EXPECT_EQ(Wallet(), afterGift);
  // What the restart cut short is shown after all.
  Play("tap reward_list/confirm");
  Restart();
  ExpectOneChestInTheSlots();
}

// The card tutorial's award records its end, so the battle tutorial has nothing to repair, now or after a restart.
TEST_F(BattleTutorialTest, TheCardTutorialsEndIsRecordedWithItsAward) {
  StartAt(0);
  // No separate request for the step is sent, and yet it stands at 1 below.
  Play("tap watch_question/no\nwait word_banner\nserver expect SetTutorialProgress 0");
  EXPECT_EQ(Progress(), 1);
  Relaunch();
  Play("wait word_banner\nexpect no watch_question\nserver expect SetTutorialProgress 0");
  EXPECT_EQ(Progress(), 1);
}

TEST_F(BattleTutorialTest, ARestartBeforeTheProgressMovesRepeatsTheOfferButNotItsAward) {
  // Stores the step by hand, as StartAt has no way to pass on the extra word.
  Play("server tutorial 0 unrecorded");
  driver_.RunFile(JourneyPath("parts/log-in.drive"));
  // The award goes through but the request for the step fails, which leaves the account paid and
  // still at its old step.
  Play("allow \"Auto plus one\"\nserver fail SetTutorialProgress\ntap watch_question/no\nwait network_panel/confirm");
  const std::string afterSkip = Wallet();
  Relaunch();
  // The award's requests are counted from the start of the test: the first is the one before the
  // restart. Cancelling the dialog adds none, confirming it adds the second, and the unchanged
  // wallet shows that this one paid nothing.
  Play(R"(tap watch_question/yes
          tap tutorial_skip/skip
          tap double_check_dialog/cancel
          server expect ApplyTutorialAward 1
          tap tutorial_skip/skip
          tap double_check_dialog/confirm
          wait training_lobby/battle
          wait no loading_page
          server expect ApplyTutorialAward 2)");
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(Wallet(), afterSkip);
}

class WonBattleTest : public BattleTutorialTest, public testing::WithParamInterface<int> {};

TEST_P(WonBattleTest, AStartAfterTheWinOffersNoBattle) {
  // The parameter is a step from between the win and the end of its advance. Logging in must bring
  // it up to 5 without a battle.
  StartAt(GetParam());
  Play("wait training_lobby/finished\nexpect training_lobby/training \"3/3\"");
  EXPECT_EQ(Progress(), 5);
  ExpectOneChestInTheSlots();
}

INSTANTIATE_TEST_SUITE_P(, WonBattleTest, testing::Values(3, 4));

TEST_F(BattleTutorialTest, AStartAtTheNamingKeepsAskingUntilANameIsAccepted) {
  StartAt(6);
  // The first confirm is refused. The second follows without typing again, so the name has to stay
  // in its field.
  Play(R"(tap tutorial_skip/skip
          tap create_name/name
          type "Wren"
          server refuse CreatePlayerName
          tap create_name/confirm
          tap simple_dialog/confirm
          tap create_name/confirm)");
  Run("farewell");
  Play("server expect SetTutorialProgress 1\nserver expect ApplyTutorialAward 0");
  const auto& events = DeviceServiceRecord::Current().AttributionEvents;
  // Counts by the event's name, so a completion sent twice would fail here.
  EXPECT_EQ(std::ranges::count(events, "af_tutorial_completion", &TrackedEvent::Name), 1);
}

TEST_F(BattleTutorialTest, ALostBattleCanBeFoughtAgainAndNothingElseCanBeTapped) {
  StartAt(2);
  EndBattle("player");
  // After a defeat the training still stands at 2/3 and nothing is sent to advance it. The tap on
  // another tab and the swipe must leave the lobby where it is.
  Play(R"(wait training_lobby/finger
          wait no loading_page
          tap at lower_bar/tab[1]
          swipe right
          wait 1
          expect training_lobby/training "2/3"
          server expect SetTutorialProgress 0)");
  EndBattle("opponent");
  // Three requests take the step from 2 to 5.
  Play("wait training_lobby/finished\nserver expect SetTutorialProgress 3\nserver expect ClaimBattleAward 0");
}

TEST_F(BattleTutorialTest, FailedRequestsGoOnAfterTheConnectionPanel) {
  StartAt(1);
  // Each failure is set up ahead of the request that it is to hit. The first meets the advance
  // from 1; the last two wait for the end of the battle, where the step fails first and then the
  // award, so the panel is confirmed once for each.
  Play(R"(tap tutorial_skip/skip
          wait guide/hint
          server fail SetTutorialProgress
          tap at 360 640
          tap network_panel/confirm
          wait training_lobby/finger
          server fail SetTutorialProgress
          server fail ApplyTutorialAward)");
  EndBattle("opponent");
  Play("tap network_panel/confirm\ntap tutorial_skip/skip\ntap network_panel/confirm\nwait chest_burst");
  EXPECT_EQ(Progress(), 5);
}

// The server made the advance, but only after the game had given up waiting: it is read, not made a second time.
TEST_F(BattleTutorialTest, AnAdvanceWhoseAnswerIsLostIsNotMadeTwice) {
  StartAt(1);
  // The answer takes longer than the game waits for it, so the panel appears. The further wait
  // lets the server finish the delayed advance before the confirm, and the count must stay at 1.
  Play(R"(tap tutorial_skip/skip
          wait guide/hint
          server delay SetTutorialProgress 16
          tap at 360 640
          wait network_panel/confirm
          wait 2
          tap network_panel/confirm
          wait training_lobby/finger
          server expect SetTutorialProgress 1)");
  EXPECT_EQ(Progress(), 2);
}

TEST_F(BattleTutorialTest, APushEndsWhenTheAnswersStopRising) {
  StartAt(2);
  // Delays every answer, so that the loop below has frames in which to put the step back before
  // the next request is handled.
  Play("server delay SetTutorialProgress 1 always");
  EndBattle("opponent");
  // Put back in every frame, the server always answers 3.
  EXPECT_TRUE(driver_.WaitUntil([&] {
    // With the step back at 2, each request raises it to 3 again. The first answer is a rise and
    // the second isn't, so the push ends after two requests.
    Server().GetRealm().Transact([&] { Server().Player().State<Profile>().FeedStep = 2; });
    return !FindWidgets("training_lobby/finished").empty();
  }));
  Play("server expect SetTutorialProgress 2");
}

class TutorialServerTest : public ServerTest {
 protected:
  // Returns the command's result code: 0 when the award is paid, anything else when it is refused.
  int Apply(TutorialAwardType type) {
    return Call<ApplyTutorialAwardCommand>({.ApplyID = static_cast<int>(type)}).Result;
  }
};

TEST_F(TutorialServerTest, PaysEachAwardOnceAndOnlyWhenItIsDue) {
  using enum TutorialAwardType;
  EXPECT_NE(Apply(CompleteTutorial), 0) << "to an account that started finished";
  // At step 0 neither award is due yet, and 9 is the number of no award at all.
  player_.State<Profile>().FeedStep = 0;
  EXPECT_NE(Apply(CompleteTutorial), 0);
  EXPECT_NE(Apply(WinChest), 0);
  EXPECT_NE(Apply(TutorialAwardType{9}), 0);

  // Step 5 makes every award due, so each type must be paid at the first request and refused at
  // the second.
  player_.State<Profile>().FeedStep = 5;
  for (const TutorialAwardType type : EnumValues<TutorialAwardType>()) {
    EXPECT_EQ(Apply(type), 0) << EnumName(type);
    EXPECT_NE(Apply(type), 0) << EnumName(type);
  }
  EXPECT_EQ(player_.State<devserver::HeroCollection>().Find(10011)->Lv, 2);
  // The level's 20 experience, which its page shows, are the 20 that the player's first level needs.
  EXPECT_EQ(player_.State<Profile>().Lv, 2);
  // All 20 points went into the new level, so nothing is left over.
  EXPECT_EQ(player_.State<Profile>().Exp, 0);
  // From 5 the step goes to 6 and 7 and then stays: a request at the last step answers 7 again.
  for (const int progress : {6, 7, 7}) EXPECT_EQ(Call<SetTutorialProgressCommand>().FeedStep, progress);
}

}  // namespace
}  // namespace zandrel
