// The battle side in a scene of its own, which carries no lobby: what it reaches of the lobby goes through interfaces.
#include "battle/link/socket_facade.h"
#include "battle/model/records/server_packets.h"
#include "battle/model/state/room_state.h"
#include "battle/model/transit.h"
#include "battle/room/game_loop.h"
#include "scenes/scene_services.h"
#include "tests/support/driver_test.h"

namespace zandrel {
namespace {

class BattleRoomSceneTest : public DriverTest {};

TEST_F(BattleRoomSceneTest, RunsABattleThatSomethingElseEnters) {
  Play("scene battle-room\nwait 1");
  EXPECT_EQ(Get<BattleMainStateModel>().GetCurrentState(), BattleState::None);

  Get<GameLoop>().EnterBattleRoom({.GameMode = GameMode::Training});
  // The messages come from the test.
  Get<SocketFacade>().Disconnect();
  Get<SocketFacade>().StopRecvMessage();
  EXPECT_EQ(Get<BattleMainStateModel>().GetCurrentState(), BattleState::Matching);

  const PlayerDeckInfo deck{.MaxHP = 100, .CurrentMaxHP = 100, .CurrentHP = 100, .LeaderHeroID = 10011};
  const StartBattlePacket start{.GameMode = GameMode::Training, .MaxRound = 5, .PlayerNameInfos = {deck, deck}};
  Get<CommandInvoker>().RecvPacket(RawPacket::Of(start));
  Get<CommandInvoker>().RecvPacket(RawPacket::Of(JoinTutorialBattleRoomResultPacket{}));
  Play("wait intro 3\nwait no intro 7");
  EXPECT_EQ(Get<BattleMainStateModel>().GetCurrentState(), BattleState::DeployCard);
}

}  // namespace
}  // namespace zandrel
