// The ways into the room that no button of the lobby leads to yet, against the local match server.
#include "battle/model/state/room_state.h"
#include "lobby/prepare_battle_observer.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using ServedRoomTest = LobbyTest;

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
  Get<PrepareBattleObserver>().StartInviteFriendBattle(7, BattleRoomMode::NormalMode);
  Play("wait 1\nshot invite-waiting\ntap invite_waiting/cancel");
  SettleInLobby();
  Play("server expect CancelFriendBattleInvitation 1");
}

TEST_F(ServedRoomTest, TheWatchdogMendsASearchThatLostItsSocket) {
  Play(R"(allow "Websocket is disconnect"
          server battle search 45
          tap lobby/battle
          wait 1
          server drop
          wait 25
          expect search
          wait intro 30)");
}

}  // namespace
}  // namespace zandrel
