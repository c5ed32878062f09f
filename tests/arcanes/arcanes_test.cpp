// Arcanes and card switches in the real scene, against the local server.
#include <gmock/gmock.h>

#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/deploy/finish/countdown.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/recovery/round_followers.h"
#include "battle/link/socket_facade.h"
#include "battle/model/state/player_info.h"
#include "framework/audio/clips.h"
#include "framework/random/random.h"
#include "framework/text/format.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

// Drives the scene with scripted taps, while the helpers write straight into the client's models
// or feed it packets, to reach states that are hard to time from outside.
class ArcanesTest : public LobbyTest {
 protected:
  void StartBattle(const std::string& arcane) {
    Play("server battle arcane player " + arcane);
    driver_.RunFile(JourneyPath("deploy/charged-battle.drive"));
  }

  // Returns a reference into the live model, so a test can change health or locks in place without
  // the server knowing.
  static PlayerInfoData& Player(PlayerType side = PlayerType::Self) {
    return Get<PlayerInfoProtocolModel>().GetPlayerInfo(side);
  }
  // Returns a copy, so a hand taken before an action stays as it was for a later comparison.
  static std::vector<PokerCard> Held() { return Get<DeployDeckCardModel>().GetCurrentTotalCards(); }

  // The remaining time has to be set before the presenter starts, so that the countdown runs from
  // the new value.
  static void LeaveSeconds(int seconds) {
    Get<RoundTimeProtocolModel>().SetRoundRemainTime(seconds);
    Get<DeployTimePresenter>().Start();
  }

  // Hands the packet to the command invoker without the socket, so it still arrives after
  // StopRecvMessage has cut off the real server.
  template <class Packet>
  static void Receive(const Packet& packet) {
    Get<CommandInvoker>().RecvPacket(RawPacket::Of(packet));
  }
};

// Health is still full when the lock is set, so the second message also shows that a lock is
// reported ahead of full health. Each cause is removed before the next is tried, and the server
// must end up with no arcane used.
TEST_F(ArcanesTest, ALaunchIsRefusedWithItsReason) {
  StartBattle("Heal");
  Play("tap use_arcane\n wait @UseHealArcaneButFullHp");
  Player().LockArcaneCount = 1;
  Play("tap use_arcane\n wait @ArcaneLockCannotUse");
  Player().LockArcaneCount = 0;
  Player().CurrentHP -= 1;
  LeaveSeconds(2);
  Play("tap use_arcane\n wait @DeployDeadlineIsComing\n server battle expect arcane NoSkill");
}

// The masks ignore order, so their difference proves that other cards were dealt and not just
// rearranged. The time then runs out right after the banner appears, and the old hand must not be
// what is sent.
TEST_F(ArcanesTest, ATimeOutDuringANewDealSendsTheNewCards) {
  StartBattle("SwitchPokerHand");
  const std::vector<PokerCard> oldHand = Held();
  Play("tap use_arcane\n wait arcane_banner");
  EXPECT_NE(PokerCardTool::ToMask(Held()), PokerCardTool::ToMask(oldHand));
  LeaveSeconds(1);
  // The server takes only a legal arrangement of the cards that are held now.
  Play("wait 2\n server battle expect ready yes");
}

// The second tap on card9 takes its mark away, which leaves card4 and then card2. The first drawn
// card therefore goes to place 4 and the second to place 2; filling by position would swap them.
TEST_F(ArcanesTest, SwitchedCardsTakeThePlacesInTheOrderOfMarking) {
  StartBattle("Heal");
  Play("tap switch_cards\n tap switch_panel/card9/button\n tap switch_panel/card4/button");
  Play("tap switch_panel/card9/button\n tap switch_panel/card2/button");
  std::vector<PokerCard> expected = Held();
  // Drawn cards come from the pack minus the hand, so the answer cannot bring a duplicate.
  const auto drawn = PokerCardTool::MaskToCards(~PokerCardTool::ToMask(expected) & kWholePack);

  // While the answer is on its way, the panel takes no more taps.
  Get<SocketFacade>().StopRecvMessage();
  // Receiving is stopped before the confirm, or the server's own answer could close the panel
  // first. The later taps on card4 and card7 must change nothing: one would unmark a card, the
  // other mark a third.
  Play("tap switch_panel/confirm\n tap switch_panel/card4/button\n tap switch_panel/card7/button");
  Play("expect switch_panel/confirm disabled\n expect switch_panel/cancel disabled");
  Receive(NormalSkillSwitchPokerResultPacket{Player().PlayerIndex, {drawn[0], drawn[1]}, 0});
  expected[4] = drawn[0];
  expected[2] = drawn[1];
  EXPECT_EQ(Held(), expected);
}

// The lock is given to the server before the battle starts, so the client has it from the
// beginning.
TEST_F(ArcanesTest, ALockedSwitchOpensNoPanel) {
  Play("server battle buff player LockSwitchPoker 1");
  StartBattle("Heal");
  Play("tap switch_cards\n wait \"Your card switches are locked.\"\n expect no switch_panel");
}

TEST_F(ArcanesTest, CardsThatDoNotFitAreDropped) {
  StartBattle("AdditionalPoker");
  const std::vector<PokerCard> hand = Held();
  const int self = Player().PlayerIndex;
  const std::vector<PokerCard> four = PokerCardTool::ParseCards("2s 3s 4s 5s");
  // The packets below provoke these log messages on purpose, so they are allowed beforehand.
  Play("allow \"cards cannot\"\n allow \"cannot be played\"");

  Receive(PokerSkillAdditionalPokerResultPacket{self, 0, four});
  Receive(PokerSkillPickPokerCardResultPacket{self, 0, {{Suit::Spades, 14}}});
  Receive(PokerSkillSwitchPokerHandResultPacket{self, 0, four});
  Play("wait 2\n expect no pick_panel\n expect log \"cannot be played\"");
  EXPECT_EQ(Held(), hand);

  // One card is marked but four come back. The panel must still close, and the hand must stay
  // untouched.
  Get<SocketFacade>().StopRecvMessage();
  Play("tap switch_cards\n tap switch_panel/card0/button\n tap switch_panel/confirm");
  Receive(NormalSkillSwitchPokerResultPacket{self, four, 0});
  Play("expect no switch_panel");
  EXPECT_EQ(Held(), hand);
}

// The hand is recorded after the launch, so it includes the extra pair. Vector equality means that
// the order must survive the restart too.
TEST_F(ArcanesTest, ARestartKeepsTheExtraCardsAndTheArcaneSpent) {
  StartBattle("AdditionalPair");
  driver_.RunFile(JourneyPath("deploy/launch.drive"));
  const std::vector<PokerCard> hand = Held();
  Play("restart\n wait extra_frame 40\n wait 4\n tap cannot_use_arcane\n wait @ArcaneIsUsedInSameRound");
  EXPECT_EQ(Held(), hand);
}

TEST_F(ArcanesTest, TheOpponentsUseIsShownAndTheMusicFollowsTheDanger) {
  StartBattle("Heal");
  PlayerInfoData& opponent = Player(PlayerType::Opponent1);
  // The packet carries the own player's index, yet the use is expected to count for the opponent:
  // the index names the player who is hit, not the one who launched.
  Receive(PokerSkillDecAllHeroAtkResultPacket{Player().PlayerIndex, 0, 0.5f});
  EXPECT_TRUE(Get<UsedArcaneParser>().CheckThisRoundHasUsedArcane(PlayerType::Opponent1));
  EXPECT_FALSE(Get<UsedArcaneParser>().CheckThisRoundHasUsedArcane(PlayerType::Self));
  Receive(NormalSkillSwitchPokerResultPacket{opponent.PlayerIndex, {}, 1});
  Play("wait @BattleReplacePoker\n shot opponent-arcane");

  // 100 of 400 is exactly a quarter and keeps the usual music; one point less switches to the
  // final round's clip.
  opponent.MaxHP = 400;
  opponent.CurrentHP = 100;
  EXPECT_EQ(Get<DeployCardBGMHandler>().ChooseClip(), BGMClip::DeployDeck);
  opponent.CurrentHP = 99;
  EXPECT_EQ(Get<DeployCardBGMHandler>().ChooseClip(), BGMClip::FinalRoundDeployDeck);
}

class RandomArcaneTapsTest : public ArcanesTest, public testing::WithParamInterface<const char*> {
 protected:
  // Anywhere on the rows, the proposals or the hand; or one of the buttons, if it is in sight.
  void TapSomewhere() {
    static constexpr std::array kButtons{"use_arcane", "switch_cards", "switch_panel/confirm", "pick_panel/confirm"};
    // The range is four times the number of buttons, so roughly one tap in four aims at a button.
    // Any other draw has no index in the array and becomes a random point on the screen.
    const int button = Random::Range(0, 4 * Count(kButtons));
    Play(HasIndex(kButtons, button) ? Format("if {0} tap at {0}", kButtons[button])
                                    : Format("tap at {0} {1}", Random::Range(180, 700), Random::Range(180, 930)));
  }
};

// The server takes only a legal arrangement of what it has dealt, so it checks every card that came and went.
TEST_P(RandomArcaneTapsTest, TheServerAcceptsWhateverIsSent) {
  // Each seed plays a whole battle, so the journey at the end must leave it before the next one
  // can start.
  for (int seed = 0; seed < 3; ++seed) {
    SCOPED_TRACE(seed);
    Play("server battle switches player 5");
    StartBattle(GetParam());
    Random::Seed(seed);
    // Gives 6, 11 and 16 seconds. The loop has no limit of its own: it ends once a result is sent,
    // by a tap or at the latest by the countdown.
    LeaveSeconds(6 + 5 * seed);
    while (!Get<SelfDeployFinishedStateModel>().CheckAlreadySendDeployResult()) TapSomewhere();
    Play("wait 1\n server battle expect ready yes");
    driver_.RunFile(JourneyPath("deploy/leave-battle.drive"));
  }
}

// These arcanes all change which cards are held, which is what the server's check of the
// arrangement can catch.
INSTANTIATE_TEST_SUITE_P(CardArcanes, RandomArcaneTapsTest,
                         testing::Values("AdditionalPair", "SwitchPokerHand", "PickPokerCard"));

}  // namespace
}  // namespace zandrel
