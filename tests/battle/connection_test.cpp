/*
 * Drives the client's end of the battle link against a local test server and checks what it does
 * when frames, sockets or answers go missing. Connection ticks the socket together with the
 * heartbeat, or with the search's keeper, and calls Settle wherever the server may move, so each
 * test decides how long the link stays silent. Recovery covers the talk that follows a reconnect:
 * it hands the server's answers straight to the client and logs in returns_ which battle state the
 * facade chose. Both read the panels shown to the player from dialog_, and Connection presses
 * their button through confirmDialog_.
 */
#include "battle/link/network_recovery_facade.h"
#include "battle/link/network_ui.h"
#include "battle/model/state/rounds.h"
#include "battle/room/search/search_opponent_handlers.h"
#include "tests/battle/link_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A power of two, so floats hold it exactly and subtracting it again and again adds no drift: one
// second is exactly 64 ticks.
constexpr float kTick = 1.f / 64;

// Has the server answer with that many frames.
struct EchoPacket {
  // In the request this is how many answers are wanted; in each answer it is that answer's place,
  // from 1 on.
  int Times = 0;
  PACKET(126, Times)
};

void AddEcho(devserver::Routes& routes) {
  routes.OnFrame<EchoPacket>(EchoPacket::kHeader, [](auto&, devserver::Socket& socket, const EchoPacket& packet) {
    // Each answer is a frame of its own, so a request for 3 shows whether the client takes frames
    // singly and in order.
    for (int count = 1; count <= packet.Times; ++count) socket.Send(EchoPacket::kHeader, EchoPacket{count});
  });
}

// The server and the network move only in Settle, so ticking without it is a link that has gone silent.
class Connection : public LinkTest {
 protected:
  // The echo handler and the heartbeat are set up before Connect. The link is still closed when
  // the constructor returns; it takes a Settle to open it.
  Connection() : LinkTest(AddEcho) {
    Get<CommandInvoker>().RegisterCommand(
        EchoPacket::kHeader, [this](const RawPacket& frame) { echoes_.push_back(frame.As<EchoPacket>().Times); });
    Get<NetworkUnstableView>().SetUp();
    heartbeat_.SetUp();
    heartbeat_.RegisterOnNeedSendNetworkRecoveryEvent([this] { ++recoveries_; });
    socket_.Connect();
  }

  // Time passes in whole ticks and is rounded up: 0.4 s becomes 26 ticks, or 0.40625 s. The socket
  // is read before the heartbeat in each tick, so an answer that has arrived is handled before the
  // heartbeat counts the time.
  void Tick(float seconds = kTick) {
    for (; seconds > 0; seconds -= kTick) {
      socket_.RecvSocketPackets();
      heartbeat_.OnUpdate(kTick);
    }
  }

  // Opens the link and gives the client a tick to read it, so the seconds ticked afterwards count
  // from the start of the heartbeat.
  void StartBeating() {
    server_.Settle();
    Tick();
    heartbeat_.StartHeartbeat();
  }

  bool IsWarning() { return Get<NetworkUnstableView>().IsActive(); }

  SocketFacade& socket_ = Get<SocketFacade>();
  HeartbeatFacade& heartbeat_ = Get<HeartbeatFacade>();
  std::vector<int> echoes_;
  int recoveries_ = 0;
};

TEST_F(Connection, HoldsAFrameUntilOpenAndDispatchesOneATick) {
  // Sent before the first Settle, while the link is still opening, so the frame has to be kept.
  // Its three answers then arrive together, yet one tick hands over only the first.
  socket_.Send(RawPacket::Of(EchoPacket{3}));
  server_.Settle();
  Tick();
  EXPECT_THAT(echoes_, ElementsAre(1));
  Tick(2 * kTick);
  EXPECT_THAT(echoes_, ElementsAre(1, 2, 3));
}

TEST_F(Connection, PassesNothingWhileStopped) {
  socket_.Send(RawPacket::Of(EchoPacket{1}));
  socket_.StopRecvMessage();
  server_.Settle();
  // One frame is sent before the stop and one during it; starting again must bring back the answer
  // to neither. The 64 ticks below are far more than two answers would need.
  socket_.Send(RawPacket::Of(EchoPacket{1}));
  socket_.StartRecvMessage();
  server_.Settle();
  Tick(1);
  EXPECT_THAT(echoes_, IsEmpty());
}

TEST_F(Connection, PassesNothingOnceLeft) {
  server_.Settle();
  socket_.Send(RawPacket::Of(EchoPacket{1}));
  // The request has gone out on an open link, so an answer could still come; leaving before the
  // Settle has to keep it from the handler.
  socket_.Disconnect();
  server_.Settle();
  Tick(1);
  EXPECT_THAT(echoes_, IsEmpty());
}

TEST_F(Connection, ALostFrameIsAnErrorOnlyOnceTheServersLastOneIsRead) {
  socket_.Send(RawPacket::Of(EchoPacket{1}));
  server_.Settle();
  server_.DropSockets();
  server_.Settle();
  // The socket is already gone, but the echo sent before the drop is still unread, so this lost
  // frame logs nothing. The tick reads the echo, and the next lost frame is an error.
  socket_.Send(RawPacket::Of(HeartbeatPacket{}));
  EXPECT_THAT(errors_.Lines(), IsEmpty());
  Tick();
  socket_.Send(RawPacket::Of(HeartbeatPacket{}));
  EXPECT_THAT(errors_.Lines(), ElementsAre(testing::HasSubstr("Websocket is disconnect")));
}

// The server closes the link of a decided battle when it likes; the next battle's link is watched again.
TEST_F(Connection, ALostFrameOfADecidedBattleIsNoErrorUntilTheNextConnect) {
  // The first Settle opens the link and the second brings the close to the client; the tick lets
  // the client read it, so the frame sent last is surely lost.
  const auto loseAFrame = [this] {
    server_.Settle();
    server_.DropSockets();
    server_.Settle();
    Tick();
    socket_.Send(RawPacket::Of(HeartbeatPacket{}));
  };
  socket_.ExpectClose();
  loseAFrame();
  EXPECT_THAT(errors_.Lines(), IsEmpty());
  // Connecting again ends the effect of ExpectClose, so the same loss is now logged.
  socket_.Connect();
  loseAFrame();
  EXPECT_THAT(errors_.Lines(), ElementsAre(testing::HasSubstr("Battle message 0 is lost")));
}

TEST_F(Connection, TwoMissesWarnAndAnAnswerClearsTheWarning) {
  StartBeating();
  // A minute of silence during a pause must not count as misses, or the warning would be up well
  // before the 11.8 s that follow.
  heartbeat_.SetPlayerIsPausing(true);
  Tick(60);
  heartbeat_.SetPlayerIsPausing(false);
  // Brackets the moment of the second miss: after 756 ticks (11.8125 s) there is no warning, after
  // 26 more (12.21875 s) there is.
  Tick(11.8f);
  EXPECT_FALSE(IsWarning());
  Tick(0.4f);
  EXPECT_TRUE(IsWarning());
  // No tick follows, so handling the answer must itself take the warning down.
  Receive(HeartbeatResultPacket{});
  EXPECT_FALSE(IsWarning());
}

TEST_F(Connection, GivesUpAfterTwoReconnectsThatHang) {
  StartBeating();
  // Without a Settle no attempt to connect can finish. Giving up falls between 28.8125 s and
  // 29.21875 s, and as no link came back, no recovery is asked for.
  Tick(28.8f);
  EXPECT_EQ(dialog_, "");
  Tick(0.4f);
  EXPECT_EQ(dialog_, "ReconnectBattle");
  EXPECT_EQ(recoveries_, 0);
}

// As when the device's clock is moved years off during a battle: the link that was open goes on, but a new one is
// refused. Once the date is right, Try Again connects again, and the battle is recovered where the server holds it.
TEST_F(Connection, GivesUpOnALinkRefusedForItsCertificatesDatesAskingForTheDateAndTriesAgain) {
  // A refusal reaches the client only in Settle, so each try is some ticks and then a Settle,
  // three times at most. The old text is cleared first, or a panel shown earlier would pass for a
  // new one.
  const auto tickUntilTold = [this] {
    dialog_.clear();
    for (int attempt = 0; attempt < 3 && dialog_.empty(); ++attempt) {
      Tick(5.1f);
      server_.Settle();
    }
  };
  StartBeating();
  // The certificate only matters to links opened from now on, so the sockets are dropped to force
  // a new one.
  server_.ShowCertificate(devserver::CertificateDates::NotYetValid);
  server_.DropSockets();
  server_.Settle();
  tickUntilTold();
  EXPECT_EQ(dialog_, "WrongTimeInfo");
  EXPECT_EQ(recoveries_, 0);

  // With the date still wrong, confirming has to lead to a fresh attempt and the same panel again.
  confirmDialog_();
  tickUntilTold();
  EXPECT_EQ(dialog_, "WrongTimeInfo");
  server_.ShowCertificate(devserver::CertificateDates::Valid);
  confirmDialog_();
  // The confirm has started a new attempt; this Settle opens it, and a single tick is enough to
  // ask for the recovery.
  server_.Settle();
  Tick();
  EXPECT_EQ(recoveries_, 1);
  EXPECT_TRUE(Get<WebSocketStateModel>().IsConnected());
}

TEST_F(Connection, ReconnectsAtTheFirstMissAfterACloseAndRecoversOnce) {
  StartBeating();
  server_.DropSockets();
  server_.Settle();
  Tick(5.1f);
  server_.Settle();
  // The new link may be open on the server's side, but the client has not ticked since, so it
  // cannot have asked for a recovery yet.
  EXPECT_EQ(recoveries_, 0);
  Tick(6);
  EXPECT_EQ(recoveries_, 1);
  EXPECT_TRUE(Get<WebSocketStateModel>().IsConnected());
}

TEST_F(Connection, AStoppedHeartbeatForgetsItsReconnect) {
  StartBeating();
  // By now the silence has lasted well past the 12.2 s that raise the warning, so stopping has
  // both a warning and a reconnect to forget. The Settle after it lets a pending attempt open, and
  // the 30 s would show any effect.
  Tick(19.2f);
  heartbeat_.StopHeartbeat();
  server_.Settle();
  Tick(30);
  EXPECT_EQ(recoveries_, 0);
  EXPECT_FALSE(IsWarning());
}

// No heartbeat runs while the player searches.
TEST_F(Connection, ASearchsLinkIsConnectedAgainAtOnceAndToldWhereItCantBe) {
  kernel_->BindEach<BattleStateChangeChecker, SearchLinkKeeper>();
  SearchLinkKeeper& keeper = Get<SearchLinkKeeper>();
  // Stands in for Tick, with the keeper in the heartbeat's place.
  const auto pass = [&](float seconds) {
    for (; seconds > 0; seconds -= kTick) {
      socket_.RecvSocketPackets();
      keeper.OnUpdate(kTick);
    }
  };
  int reconnects = 0;
  keeper.Keep([&] { ++reconnects; });
  server_.Settle();
  pass(kTick);
  server_.DropSockets();
  server_.Settle();
  // This tick sees the loss and starts a new attempt, the Settle opens it, and the next tick
  // reports it. The search's first link is not reported, so the count is 1.
  pass(kTick);
  server_.Settle();
  pass(kTick);
  EXPECT_EQ(reconnects, 1);

  // The server goes silent as the link is lost: the attempt to connect again is told after 5 s.
  server_.DropSockets();
  server_.Settle();
  // With no Settle the attempt hangs: 4.9 s is 314 ticks (4.90625 s) and stays quiet, and 13 more
  // reach 5.109 s, past the 5 s limit.
  pass(4.9f);
  EXPECT_EQ(dialog_, "");
  pass(0.2f);
  EXPECT_EQ(dialog_, "ConnectProtocolFailed");
  confirmDialog_();
  server_.Settle();
  pass(kTick);
  EXPECT_EQ(reconnects, 2);

  // Refused for the certificate's dates, it is told at once; once the search has ended, a lost link is not watched.
  server_.ShowCertificate(devserver::CertificateDates::Expired);
  server_.DropSockets();
  server_.Settle();
  pass(kTick);
  server_.Settle();
  pass(kTick);
  EXPECT_EQ(dialog_, "WrongTimeInfo");
  server_.ShowCertificate(devserver::CertificateDates::Valid);
  confirmDialog_();
  server_.Settle();
  pass(kTick);
  EXPECT_EQ(reconnects, 3);
  keeper.Stop();
  dialog_.clear();
  server_.DropSockets();
  server_.Settle();
  // Longer than the 5 s after which a hung attempt is told, so a keeper still trying would have
  // shown a panel.
  pass(6);
  EXPECT_EQ(dialog_, "");
  EXPECT_EQ(reconnects, 3);
}

// The panel over a search covers its Cancel, so it can be closed instead, where the search shows one.
TEST_F(Connection, ASearchsPanelClosedCancelsTheSearchOnceTheLinkIsBackOrLeavesItWhereNoneCanBeHad) {
  kernel_->BindEach<BattleStateChangeChecker, SearchLinkKeeper>();
  SearchLinkKeeper& keeper = Get<SearchLinkKeeper>();
  Callback<> close;
  // Keeps both of the panel's callbacks, so the test can press either. close stays empty where the
  // panel offers no closing.
  Get<DialogObserver>().RegisterOnShowDialog([&](DialogType, const DialogData& data) {
    dialog_ = data.Content;
    confirmDialog_ = data.OnClickConfirm;
    close = data.OnClickClose;
  });
  // Two passes, because a lost link takes two: the first lets the keeper see the loss and try
  // again, the second brings the outcome of that try.
  const auto settle = [&] {
    for (int step = 0; step < 2; ++step) {
      server_.Settle();
      for (int tick = 0; tick < 2; ++tick) {
        socket_.RecvSocketPackets();
        keeper.OnUpdate(kTick);
      }
    }
  };
  int reconnects = 0;
  bool isOffered = false;
  std::vector<std::string> ends;
  // Besides the reconnect callback the keeper gets three more: whether the panel may offer
  // closing, how to cancel the search, and how to leave it.
  keeper.Keep([&] { ++reconnects; },
              {[&] { return isOffered; }, [&] { ends.push_back("cancel"); }, [&] { ends.push_back("leave"); }});
  settle();
  server_.ShowCertificate(devserver::CertificateDates::Expired);
  server_.DropSockets();
  settle();
  EXPECT_EQ(dialog_, "WrongTimeInfo");
  EXPECT_FALSE(close);

  isOffered = true;
  // The panel on screen was made while isOffered was false, so a new one has to be brought up
  // before close is there.
  confirmDialog_();
  settle();
  ASSERT_TRUE(close);
  // Once the clock is right, the search is cancelled if the server still holds it, and only then.
  server_.ShowCertificate(devserver::CertificateDates::Valid);
  close();
  settle();
  EXPECT_EQ(reconnects, 1);
  EXPECT_THAT(ends, IsEmpty());
  // Closing only marks the search for cancelling; the cancel runs when the keeper is asked. It
  // runs once: the second call returns false, and there is nothing to leave either.
  EXPECT_TRUE(keeper.CancelHeldSearch());
  EXPECT_FALSE(keeper.CancelHeldSearch());
  EXPECT_FALSE(keeper.LeaveEndedSearch());
  EXPECT_THAT(ends, ElementsAre("cancel"));

  // Closed over a link that can't be had, it leaves the search, since nothing can reach the server.
  server_.ShowCertificate(devserver::CertificateDates::NotYetValid);
  server_.DropSockets();
  settle();
  dialog_.clear();
  // The callback is moved out before it is called, since a panel shown during the call would
  // assign to close while it still runs.
  std::exchange(close, {})();
  settle();
  EXPECT_THAT(ends, ElementsAre("cancel", "leave"));
  EXPECT_EQ(dialog_, "");
  EXPECT_EQ(reconnects, 1);
}

// Checks which question the client asks after a reconnect and where it returns to. The returned
// states are logged as words that include the flag passed with them, so one comparison covers the
// choice, its argument and the order.
class Recovery : public LinkTest {
 protected:
  Recovery() {
    // isInBattle_ is read when the server's answer arrives, so a test can change it at any time
    // before that.
    Get<IsInBattleNoResponseRequiredQueueCommand>().RegisterOnReceivePackageEvent(
        [this](auto&) { Get<IsInBattleProtocolModel>().SetPackage({.ConnectionState = {.InBattle = isInBattle_}}); });
    recovery_.SetUp();
    recovery_.RegisterReturnMatchingState([this] { returns_.push_back("matching"); });
    recovery_.RegisterReturnSearchAgainState([this] { returns_.push_back("search again"); });
    recovery_.RegisterReturnDeployState(
        [this](bool refresh) { returns_.push_back(refresh ? "new deploy" : "deploy"); });
    recovery_.RegisterReturnBattleResultState([this] { returns_.push_back("replay"); });
    recovery_.RegisterReturnGameOverState([this](bool claim) { returns_.push_back(claim ? "over, claim" : "over"); });
    recovery_.RegisterOnBattleResultRequiredClaimAward([this] { returns_.push_back("claim"); });
  }

  void Recover() {
    recovery_.StartNetworkRecovery();
    server_.Settle();
  }

  void PassASecond() {
    recovery_.OnUpdate(1.01f);
    server_.Settle();
  }

  // The client must have asked for the state before it is answered. Taking that question out also
  // leaves the next TakeSent with only the request that the answer causes.
  void AnswerState(GameState state, bool isWaiting = false) {
    EXPECT_THAT(TakeSent(), StartsWith(R"({"Header":4,)"));
    Receive(ReconnectGameResultPacket{.ConnectionState = {isWaiting, true, 0, static_cast<int>(state)}});
  }

  NetworkRecoveryFacade& recovery_ = Get<NetworkRecoveryFacade>();
  bool isInBattle_ = true;
  std::vector<std::string> returns_;
};

TEST_F(Recovery, AsksForTheDataOfTheServersState) {
  const std::pair<GameState, const char*> kCases[] = {{GameState::IntroPlayers, R"({"Header":5})"},
                                                      {GameState::WaitingForPlayerPickCards, R"({"Header":5})"},
                                                      {GameState::PlayRoundBattleResult, R"({"Header":6})"},
                                                      {GameState::GameOver, R"({"Header":7})"}};
  for (const auto& [state, request] : kCases) {
    Recover();
    AnswerState(state);
    EXPECT_EQ(TakeSent(), request);
  }
}

// A battle that never began, the server holding no search of the player's, has no result to claim: it is searched
// again.
TEST_F(Recovery, BelievesAClosedRoomOnlyTheSecondTime) {
  const std::pair<BattleState, const char*> kCases[] = {{BattleState::DeployCard, "over, claim"},
                                                        {BattleState::Matching, "search again"}};
  isInBattle_ = false;
  for (const auto& [state, verdict] : kCases) {
    returns_.clear();
    SetState(state);
    Recover();
    // One answer that the room is closed is not enough: a second after it nothing has been
    // returned yet. The verdict comes in the second after that, and depends on the state the
    // client was in.
    PassASecond();
    EXPECT_THAT(returns_, IsEmpty());
    PassASecond();
    EXPECT_THAT(returns_, ElementsAre(verdict));
  }
}

TEST_F(Recovery, GivesUpAfterTwoUnexpectedStates) {
  Recover();
  // A state marked as waiting is not one to resume from. The first such answer only makes the
  // client ask again a second later; the second brings the panel.
  for (const char* dialog : {"", "ReconnectBattle"}) {
    AnswerState(GameState::WaitingForPlayerPickCards, true);
    PassASecond();
    EXPECT_EQ(dialog_, dialog);
  }
}

TEST_F(Recovery, GivesUpAfterThreeUnansweredQuestions) {
  recovery_.StartNetworkRecovery();
  // The loop runs 564 ticks, or 8.8125 s, without a Settle, so no question is answered. Giving up
  // must come within the next 0.4 s.
  for (int tick = 0; tick < 8.8f / kTick; ++tick) recovery_.OnUpdate(kTick);
  EXPECT_EQ(dialog_, "");
  recovery_.OnUpdate(0.4f);
  EXPECT_EQ(dialog_, "ReconnectBattle");
}

TEST_F(Recovery, StartsOverASecondAfterTheLastResumeError) {
  Receive(ResumeErrorStateResultPacket{});
  recovery_.OnUpdate(0.6f);
  // The second error starts the wait anew: after both updates 1.2 s have passed since the first
  // error but only 0.6 s since this one, so nothing is sent yet.
  Receive(ResumeErrorStateResultPacket{});
  recovery_.OnUpdate(0.6f);
  server_.Settle();
  EXPECT_EQ(TakeSent(), "");
  PassASecond();
  EXPECT_EQ(CountRequests("IsInBattle"), 1);
}

TEST_F(Recovery, ReturnsToDeployWithTheDeployPhasesVerdict) {
  std::vector<bool> evolved;
  // Takes the deploy phase's place: it keeps the packet's evolution flags and gives true as its
  // verdict, which has to come back as a new deploy.
  Get<BattleLinkHooks>().CatchResumedRound = [&](auto& packet, Callback<bool> onCaught) {
    evolved = packet.SwitchedEvoIndexes;
    onCaught(true);
  };
  Receive(ResumePickCardStateResultPacket{Start(), {.PlayerBattleStates = {{}, {}}}, {}, {}, {false, true}});
  EXPECT_THAT(evolved, ElementsAre(false, true));
  EXPECT_THAT(returns_, ElementsAre("new deploy"));
}

TEST_F(Recovery, RebuildsAReplayUnlessItIsOnScreenAndThenCatchesUp) {
  Get<RoundBattleResultPacketRecorder>().OnReplayBehindServer = [this] { returns_.push_back("hurry"); };
  // No replay is on screen, so one is built, and it starts at the row the server has reached: 1,
  // counted from zero, is the second row.
  Receive(ResumeRoundResultStateResultPacket{1, Start(), ResultOfRound(3)});
  EXPECT_TRUE(Get<RoundCountsParser>().IsCurrentRoundFromNetworkRecovery());
  EXPECT_EQ(Get<RoundBattleResultProtocolModel>().GetCurrentAnimRowType(), RowType::SecondRow);
  SetState(BattleState::RoundBattleResult);
  // From here the replay is on screen and is not rebuilt. This message has an award to claim, and
  // the next, with the server at 7, makes the replay hurry.
  Receive(ResumeRoundResultStateResultPacket{0, Start(), ResultOfRound(3), true});
  Receive(ResumeRoundResultStateResultPacket{7, Start(), ResultOfRound(3)});
  EXPECT_THAT(returns_, ElementsAre("replay", "claim", "hurry"));
}

TEST_F(Recovery, LetsTheLastRoundsReplayFinish) {
  SetState(BattleState::RoundBattleResult);
  Get<RoundCountsProtocolModel>().SetRoundCounts(3);
  // Round 3 is the one being replayed, so its game over must not cut the replay short. Of the
  // three messages, the two for round 3 give a single claim between them, and the one for round 4
  // ends the battle at once.
  Receive(ResumeGameOverStateResultPacket{Start(), ResultOfRound(3), true});
  Get<BattleGameResultTxtModel>().RecordDisplayData({});
  Receive(ResumeGameOverStateResultPacket{Start(), ResultOfRound(3), true});
  Receive(ResumeGameOverStateResultPacket{Start(), ResultOfRound(4), false});
  EXPECT_THAT(returns_, ElementsAre("claim", "over"));
}

}  // namespace
}  // namespace zandrel
