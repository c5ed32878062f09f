// Against the local match server: another player, and the ways into the room that no button of the lobby leads to yet.
#include "battle/model/battle_award.h"
#include "battle/model/records/client_packets.h"
#include "battle/model/records/frame.h"
#include "battle/model/records/server_packets.h"
#include "battle/model/state/room_state.h"
#include "battle/model/values/replay_values.h"
#include "devserver/app/accounts.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/card_strategy.h"
#include "devserver/modes/arena.h"
#include "devserver/social/friends.h"
#include "driver/journeys.h"
#include "engine/base/checked.h"
#include "engine/net/web_socket_client.h"
#include "framework/text/format.h"
#include "lobby/prepare_battle_observer.h"
#include "net/host.h"
#include "tests/support/lobby_test.h"
#include "tests/support/rival.h"

namespace zandrel {
namespace {

using ServedRoomTest = LobbyTest;

TEST_F(ServedRoomTest, TwoPlayersWhoSearchMeetAndWaitForEachOther) {
  devserver::Account& account = Server().GetRealm().CreateAccount();
  account.State<devserver::Profile>().Name = "Rival";
  Rival rival(account);
  ASSERT_TRUE(driver_.WaitUntil([&] { return rival.IsOpen(); }));
  Play("server battle search 60");
  rival.Send(JoinMatchPacket{rival.Id, static_cast<int>(BattleRoomMode::NormalMode)});
  Play("tap lobby/battle\nwait intro 10\nexpect intro/opponent/name \"Rival\"");

  const StartBattlePacket start = rival.WaitFor<StartBattlePacket>(driver_);
  EXPECT_EQ(start.PlayerNameInfos.at(start.SelfPlayerIndex).PlayerName, "Rival");
  rival.Send(IntroAnimEndSendPacket{});
  const NewBattleRoundPacket round = rival.WaitFor<NewBattleRoundPacket>(driver_);
  rival.Send(SetUpBattleRoundPacket{round.Round, devserver::ArrangeGreedily(round.DrawnPokerCards), {0, 1, 2}});
  driver_.RunFile(JourneyPath("parts/play-round.drive"));
  EXPECT_EQ(rival.WaitFor<RoundBattleResultPacket>(driver_).CurrentRound, 1);

  // The next round waits until both have seen the result.
  Play("wait no incomplete 120\nwait 20\nexpect no incomplete");
  rival.Send(BattleAnimEndSendPacket{1});
  Play("wait incomplete 20");
  rival.Send(SurrenderPacket{});
  Play(
      "wait @OpponentSurrendered\nwait battle_result/win\nexpect battle_result/trophy \"+30\"\ntap battle_result/exit");
  SettleInLobby();
  EXPECT_EQ(Server().Player().State<devserver::ArenaStanding>().Trophies, 30);
  const auto& rivalsResult = account.State<devserver::BattleTally>().Unclaimed;
  ASSERT_EQ(rivalsResult.size(), 1u);
  EXPECT_EQ(rivalsResult[0].BattleResult, static_cast<int>(BattleResultType::Lose));
}

TEST_F(ServedRoomTest, ASpectatorJoinsTheRunningRoundAndLeaves) {
  Play("server battle host 7");
  Get<PrepareBattleObserver>().StartSpectateBattle(7, 0);
  Play("wait intro\nwait 3\nserver battle resolve");
  EXPECT_TRUE(driver_.WaitUntil(
      [] { return Get<BattleMainStateModel>().GetCurrentState() == BattleState::RoundBattleResult; }));
  Play("tap stop_watching");
  SettleInLobby();
  Play("server expect ClaimBattleAward 1");  // Only the one at the lobby's entry.
}

TEST_F(ServedRoomTest, ASpectatorWatchesToTheEnd) {
  Play("server battle rounds 2\nserver battle host 7");
  Get<PrepareBattleObserver>().StartSpectateBattle(7, 1);
  Play(R"(wait @SpectatingNow
          wait 10
          shot spectating
          wait battle_result/over 240
          wait 1
          shot spectating-over
          tap battle_result/exit)");
  SettleInLobby();
}

TEST_F(ServedRoomTest, AnInviterCanCallTheBattleOff) {
  devserver::Realm& realm = Server().GetRealm();
  const auto& invitation = realm.Memory<devserver::FriendBattleInvitations>().Open(
      Server().Player().Id(), realm.CreateAccount().Id(), static_cast<int>(BattleRoomMode::NormalMode));
  Get<PrepareBattleObserver>().StartInviteFriendBattle(invitation.RoomID, BattleRoomMode::NormalMode);
  Play("wait 1\nshot invite-waiting\ntap invite_waiting/cancel");
  SettleInLobby();
  Play("server expect CancelFriendBattleInvitation 1");
}

// The link is connected again at once, and the search goes on to its match.
TEST_F(ServedRoomTest, ASearchThatLostItsSocketStillMeetsItsMatch) {
  Play(R"(allow "Websocket is disconnect"
          server battle search 45
          tap lobby/battle
          wait 1
          server drop
          wait 25
          expect search
          wait intro 30)");
}

// The link stays open through the result for a while, so that the result screen offers a last word that reaches the
// other player; then the server closes it, the chat goes and the way out opens, before the result's own wait is over.
TEST_F(ServedRoomTest, TheResultOffersALastWordUntilTheServerClosesTheLink) {
  devserver::Account& account = Server().GetRealm().CreateAccount();
  Rival rival(account);
  ASSERT_TRUE(driver_.WaitUntil([&] { return rival.IsOpen(); }));
  Play("server battle search 60\nserver battle rounds 1");
  rival.Send(JoinMatchPacket{rival.Id, static_cast<int>(BattleRoomMode::NormalMode)});
  Play("tap lobby/battle\nwait intro 10");
  const StartBattlePacket start = rival.WaitFor<StartBattlePacket>(driver_);
  rival.Send(IntroAnimEndSendPacket{});
  const NewBattleRoundPacket round = rival.WaitFor<NewBattleRoundPacket>(driver_);
  rival.Send(SetUpBattleRoundPacket{round.Round, devserver::ArrangeGreedily(round.DrawnPokerCards), {0, 1, 2}});
  driver_.RunFile(JourneyPath("parts/play-round.drive"));
  Play(R"(wait battle_result 120
          expect no battle_result/exit
          tap chat_button/chat
          tap messages/cell[0])");
  const BattleEmoticonResultPacket said = rival.WaitFor<BattleEmoticonResultPacket>(driver_);
  EXPECT_EQ(said.PlayerIndex, 1 - start.SelfPlayerIndex);
  EXPECT_EQ(said.Type, BattleChatType::Message);
  Play(R"(wait no chat_button/chat 5
          wait battle_result/exit 1.5
          tap battle_result/exit)");
  SettleInLobby();
}

// Whether the player wins the last round's closing duel, or loses it.
class ResultDamageTest : public ServedRoomTest, public testing::WithParamInterface<bool> {};

// Both stand after the last round, and the duel that follows takes the weaker one's life from each side: the total
// damage of the result counts it as it counts the rows' blows, so that it is never less than the life that the
// opponent was seen to lose.
TEST_P(ResultDamageTest, TheTotalDamageCountsAllTheLifeThatTheOpponentLost) {
  const bool wins = GetParam();
  constexpr int kOpponentsLife = 2000;
  Play(Format(R"(server battle search 0
                 server battle calm
                 server battle rounds 1
                 tap lobby/battle
                 wait intro
                 wait no intro
                 wait 3
                 server battle life player {0}
                 server battle life opponent {1}
                 server battle rows {2}
                 server battle resolve
                 wait battle_result/{3} 120
                 wait 1)",
              wins ? 2500 : 1000, kOpponentsLife, wins ? "win lose win" : "lose win lose", wins ? "win" : "lose"));
  auto& lives = Get<PlayerBattleResultInfoModel>();
  EXPECT_LE(lives.GetPlayerInfo(wins ? PlayerType::Opponent1 : PlayerType::Self).Hp.GetCurrent(), 0);
  // Blows may leave fractions of a point, which the life shown and the damage counted each drop.
  const int opponentLost = kOpponentsLife - ToInt(lives.GetOpponentInfo().Hp.GetCurrent()) - 1;
  const int damage = Get<ClaimBattleAwardProtocolModel>().GetClaimBattleAwardData().OtherInfo.TotalDamage;
  EXPECT_GE(damage, opponentLost);
  Play(Format(R"(expect battle_result/damage/amount "{0:N0}")", damage));
}
INSTANTIATE_TEST_SUITE_P(, ResultDamageTest, testing::Bool());

}  // namespace
}  // namespace zandrel
