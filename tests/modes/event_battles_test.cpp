// Event battles against the local match server: the join of an event's battle and its refusals.
#include "battle/model/records/client_packets.h"
#include "battle/model/records/server_packets.h"
#include "devserver/app/accounts.h"
#include "tests/support/lobby_test.h"
#include "tests/support/rival.h"

namespace zandrel {
namespace {

constexpr int kHarvestChampion = 160;

class EventBattleTest : public LobbyTest {
 protected:
  // The join's refusal, as another player's socket hears it.
  JoinMatchResultPacket Join(Rival& rival, int eventId) {
    rival.Send(JoinEventBattlePacket{rival.Id, eventId});
    return rival.WaitFor<JoinMatchResultPacket>(driver_);
  }

  std::unique_ptr<Rival> NewRival() {
    auto rival = std::make_unique<Rival>(Server().GetRealm().CreateAccount());
    EXPECT_TRUE(driver_.WaitUntil([&] { return rival->IsOpen(); }));
    return rival;
  }
};

// An event that the server doesn't hold, one whose window has closed, and a player who is in a battle already.
TEST_F(EventBattleTest, AnUnknownOrEndedEventAndAPlayerInABattleAreRefused) {
  const std::unique_ptr<Rival> rival = NewRival();
  const JoinMatchResultPacket unknown = Join(*rival, 999);
  EXPECT_EQ(unknown.Result, 4);
  EXPECT_EQ(unknown.Reason, "Event battle 999 is unknown");

  rival->Send(JoinEventBattlePacket{rival->Id, kHarvestChampion});
  const StartBattlePacket start = rival->WaitFor<StartBattlePacket>(driver_);
  EXPECT_EQ(start.GameMode, GameMode::EventBattleMode);
  EXPECT_EQ(start.BattleModeID, BattleRoomMode::Undefined);
  EXPECT_EQ(Join(*rival, kHarvestChampion).Result, 3);

  Play("server event-battle 160 end");
  const std::unique_ptr<Rival> late = NewRival();
  const JoinMatchResultPacket ended = Join(*late, kHarvestChampion);
  EXPECT_EQ(ended.Result, 4);
  EXPECT_EQ(ended.Reason, "Event battle 160 is not running");
  // Opened again for a while, it may be fought.
  Play("server event-battle 160 600");
  late->Send(JoinEventBattlePacket{late->Id, kHarvestChampion});
  EXPECT_EQ(late->WaitFor<StartBattlePacket>(driver_).GameMode, GameMode::EventBattleMode);
}

// The festival's page links to its champion; once the event is over the player is told, and stays in the lobby.
TEST_F(EventBattleTest, TheFestivalsLinkToAnEndedEventTellsThePlayer) {
  Play(R"(server event-battle 160 end
allow "JoinMatchFailed"
wait event_buttons/page
tap event_buttons/next
wait 1
tap event_buttons/page
wait web_view/"Challenge the champion"
tap web_view/"Challenge the champion"
wait @MatchErrorUnexpectedError 40
tap @ButtonConfirm)");
  SettleInLobby();
  Play("expect lobby_hero");
}

}  // namespace
}  // namespace zandrel
