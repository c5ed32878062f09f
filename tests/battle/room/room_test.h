// The battle room in the real main scene, cut off from the match server: the test hands it the server's messages.
#pragma once

#include <optional>

#include "app/widgets/loading_page.h"
#include "battle/link/socket_facade.h"
#include "battle/model/battle_award.h"
#include "battle/model/state/room_state.h"
#include "battle/model/transit.h"
#include "battle/transit_battle_room_observer.h"
#include "framework/inject/kernel.h"
#include "tests/support/lobby_test.h"

namespace zandrel {

// Enter comes first in a test, and Receive then plays the server one packet at a time.
class RoomTest : public LobbyTest {
 protected:
  static constexpr double kIntroSeconds = 5.1;

  void SetUp() override {
    LobbyTest::SetUp();
    // The test sets what a claim gets through claims_ and reads there how many were made.
    Get<ClaimBattleAwardQueueCommand>().SetReader(claims_);
  }

  static BattleState State() { return Get<BattleMainStateModel>().GetCurrentState(); }

  void Enter(const TransitToBattleRoomData& entry = {.GameMode = GameMode::NormalGame}) {
    // A test may enter more than once, so the exit of the previous visit must not count for this
    // one.
    exit_.reset();
    Get<TransitBattleRoomObserver>().RegisterOnEnterLobbyRoomEvent([this](const auto& data) {
      exit_ = data;
      Get<CheckLoginDataPagePresenter>().Hide();
    });
    Get<TransitBattleRoomObserver>().InvokeEnterBattleRoom(entry);
    // The link is cut only after the entry, and from here on the packets come from Receive.
    Get<SocketFacade>().Disconnect();
    Get<SocketFacade>().StopRecvMessage();
    driver_.Wait(0.1);
    // With the socket gone, the state is set by hand so that the room sees a standing link.
    Get<WebSocketStateModel>().SetState(WebSocketState::Connect);
  }

  template <class Packet>
  void Receive(const Packet& packet) {
    Get<CommandInvoker>().RecvPacket(RawPacket::Of(packet));
    driver_.Wait(0.1);
  }

  static StartBattlePacket Start(GameMode mode = GameMode::NormalGame) {
    // Both sides share one deck. Only player 0 has a streak and only player 1 a guild, so a test
    // can check that each is shown or left out.
    const PlayerDeckInfo deck{
        .Trophies = 842, .MaxHP = 100, .CurrentMaxHP = 100, .CurrentHP = 100, .LeaderHeroID = 10011};
    StartBattlePacket start{.GameMode = mode, .MaxRound = 5, .PlayerNameInfos = {deck, deck}};
    start.PlayerNameInfos[0].PlayerName = "Ada";
    start.PlayerNameInfos[0].SerialWins = 3;
    start.PlayerNameInfos[1].PlayerName = "<b>Grukk</b>";
    start.PlayerNameInfos[1].GuildName = "Iron Wolves";
    start.PlayerNameInfos[1].GuildBadgeID = 2;
    return start;
  }

  void ReachDeploy() {
    Enter();
    Receive(Start());
    driver_.Wait(kIntroSeconds);
  }

  // The result comes before the closing of the room, and the closed state is set by hand, as no
  // socket is there to report it.
  void ConfirmSurrender(BattleResult result) {
    Receive(PlayerSurrenderedPacket{result});
    Receive(CloseRoomPacket{});
    Get<WebSocketStateModel>().SetState(WebSocketState::Closed);
  }

  // Pays its answer once; without one the claim fails.
  struct Claims : IClaimBattleAwardCommand {
    void SendClaimBattleAwardProtocol(BattleResultType, OnAnswer onAnswer, Callback<> onFailed) override {
      ++Count;
      // The exchange leaves Answer filled with a BattleResult of -1, so a second claim is answered
      // with that; onFailed runs only while Answer is empty.
      Answer ? onAnswer(*std::exchange(Answer, ClaimBattleAwardResultPackage{.BattleResult = -1})) : onFailed();
    }

    std::optional<ClaimBattleAwardResultPackage> Answer;
    int Count = 0;
  };

  Claims claims_;
  std::optional<TransitToLobbyRoomData> exit_;
};

}  // namespace zandrel
