// Chains, cool-downs and pollers.
#include <gmock/gmock.h>

#include "framework/text/strings.h"
#include "net/cooldown.h"
#include "net/lanes.h"
#include "net/polling.h"
#include "net/protocol_model.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using devserver::Fault;

// Drives step chains, cool-downs and pollers and checks them by the requests that reach a local
// test server and by counters in callbacks. The steps below either send a real command or, as
// CountingStep does, count their runs without a request. A chain or poller executes a step and
// learns through the step's end callback that it may go on. In the server tests, requests are
// answered while the server settles, so a test settles it before it reads paths, counts or models.
struct BalanceModel : ProtocolModel<GetPlayerCurrencyResultPackage> {};
struct BalanceStep : StoreStep<GetPlayerCurrencyCommand, BalanceModel> {};
struct NameStep : RequestStep<GetPlayerNameCommand> {};
struct RareNameStep : WithCooldown<NameStep> {};
// Serves as the write in these tests: its failure ends a chain, where a failed read such as
// NameStep's leaves the chain waiting.
struct VersionStep : RequestStep<UpdatePlayerClientVersionProtocolCommand> {};

struct CountingStep : BaseContinuouslySendQueuedCommand {
  void Execute() override {
    ++Runs;
    // Ending inside Execute makes the caller handle an end that comes before its own call has
    // returned.
    if (EndsAtOnce) End();
  }
  // Public so that a test can finish a step later, at a moment it picks.
  void End() { onEnd_(); }

  int Runs = 0;
  bool EndsAtOnce = false;
};

using StepsTest = ServerTest;

TEST_F(StepsTest, AChainRunsItsStepsInOrderAndEndsOnce) {
  const Inject<BalanceStep> balance;
  const Inject<NameStep> name;
  CountingStep immediate;
  immediate.EndsAtOnce = true;
  int started = 0;
  int ended = 0;
  QueuedCommandSequenceTrigger chain;
  chain.RegisterOnExecuteEvent([&] { ++started; });
  chain.Run({}, [&] { ++ended; });
  chain.Run({name, &immediate, balance}, [&] { ++ended; });
  // Appended while the first step still awaits its answer, so the same step object stands in the
  // chain twice, first and last.
  chain.AppendRequestCommand(name);
  server_.Settle();

  EXPECT_EQ(Join(server_.RequestedPaths(), " "), "GetPlayerName GetPlayerCurrency GetPlayerName");
  EXPECT_EQ(kernel_->Get<BalanceModel>().GetPackage().Currency.Credits, 1000);
  name->Execute();  // Still registered with the chain, which is over.
  server_.Settle();
  // The three given steps and the appended one make four; the empty run adds neither a start nor
  // an end.
  EXPECT_EQ(started, 4);
  EXPECT_EQ(ended, 1);
}

TEST_F(StepsTest, AChainWaitsAtAFailedReadAndGoesOnFromItOnceThePlayerConfirms) {
  const Inject<NameStep> name;
  server_.SetFault("GetPlayerCurrency", {Fault::Kind::Fail});
  QueuedCommandSequenceTrigger chain;
  int ended = 0;
  chain.Run({name, Inject<BalanceStep>(), name}, [&] { ++ended; });
  server_.Settle();
  // The failed step still counts: of three steps one is done, which leaves the read and the last
  // name.
  EXPECT_EQ(chain.GetRemainCommandsAmount(), 2);
  kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
  server_.Settle();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Join(server_.RequestedPaths(), " "), "GetPlayerName GetPlayerCurrency GetPlayerCurrency GetPlayerName");
}

TEST_F(StepsTest, AChainEndsAsFailedAtAFailedWrite) {
  const Inject<NameStep> name;
  server_.SetFault("UpdatePlayerClientVersion", {Fault::Kind::Fail});
  QueuedCommandSequenceTrigger chain;
  int failed = 0;
  chain.RegisterOnFailEvent([&] { ++failed; });
  // The end callback must stay silent here, since a failed chain reports through its fail event
  // instead.
  chain.Run({name, Inject<VersionStep>(), name}, [] { FAIL(); });
  server_.Settle();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(chain.GetRemainCommandsAmount(), 0);
  kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
  server_.Settle();
  // The write isn't sent again by the recovery, and the name after it is dropped with the chain.
  EXPECT_EQ(Join(server_.RequestedPaths(), " "), "GetPlayerName UpdatePlayerClientVersion");
  // The player may try again.
  chain.Run({Inject<VersionStep>()}, {});
  server_.Settle();
  EXPECT_EQ(CountRequests("UpdatePlayerClientVersion"), 2);
}

TEST(Chain, ARunStartedByTheEndCallbackSendsItsFirstStepOnce) {
  CountingStep first;
  CountingStep second;
  QueuedCommandSequenceTrigger chain;
  // The chain must have put its finished run away before it calls back, or the new run would be
  // lost or its step executed twice.
  chain.Run({&first}, [&] { chain.Run({&second}, {}); });
  first.End();
  EXPECT_EQ(second.Runs, 1);
}

TEST_F(StepsTest, ACooldownStartsWithAnAnswerAndEndsAWholeSecondAfterItsMinute) {
  server_.SetFault("GetPlayerName", {Fault::Kind::Fail});
  EXPECT_FALSE(RunStep<RareNameStep>());
  // The failed call was request 1 and started no cool-down, so the call at 0 s sends request 2. At
  // 30 s and 60.5 s nothing is sent, yet the step still succeeds; at 61 s request 3 goes out.
  for (const auto& [seconds, requests] : {std::pair(0.0, 2), {30.0, 2}, {30.5, 2}, {0.5, 3}}) {
    Wait(seconds);
    EXPECT_TRUE(RunStep<RareNameStep>());
    EXPECT_EQ(CountRequests("GetPlayerName"), requests);
  }
}

// The server's time read again while a cool-down runs, as the game's return to the foreground does, moves the game
// clock by as far as it had drifted from the server's: the cool-down still lasts its minute of the time that passes.
TEST_F(StepsTest, ACooldownLastsItsMinuteWhereverTheServersTimeIsReadAgain) {
  for (const TimeSpan drift : {TimeSpan::FromDays(-1), TimeSpan::FromDays(1), TimeSpan::FromHours(-1)}) {
    SCOPED_TRACE(drift.TotalHours());
    TimeSpan moved;
    kernel_->Get<ProtocolHooks>().ServerTime = [&] { return DateTime::UtcNow() + moved; };
    ProtocolCooldownRecorder cooldown;
    cooldown.RecordSendProtocolTime();
    // Shifts the server's time after the send was recorded, so the recorded moment and the later
    // checks straddle the jump.
    moved = drift;
    Wait(59);
    EXPECT_FALSE(cooldown.IsEnableSendProtocol());
    Wait(2);
    EXPECT_TRUE(cooldown.IsEnableSendProtocol());
  }
}

TEST_F(StepsTest, AnHourlyCooldownEndsOnTheHour) {
  DateTime now(2025, 1, 31, 23, 10);
  kernel_->Get<ProtocolHooks>().ServerTime = [&] { return now; };
  ProtocolCooldownRecorder cooldown;
  cooldown.SetCooldownWay(ProtocolCooldownType::OnTheHour);
  cooldown.RecordSendProtocolTime();
  // Midnight is the next full hour after 23:10 and also changes the day and month. The exact hour
  // still blocks; one second later is free.
  now = DateTime(2025, 2, 1);
  EXPECT_FALSE(cooldown.IsEnableSendProtocol());
  now = now.AddSeconds(1);
  EXPECT_TRUE(cooldown.IsEnableSendProtocol());
}

TEST(Polling, TheLobbysPollersKeepTheirPeriodsAndOneOutlastsABattle) {
  Kernel kernel;
  PollingSenderModule(kernel);
  auto& sender = kernel.Get<PollingSender>();
  auto& facade = kernel.Get<PollingSenderFacade>();
  std::array<CountingStep, 6> steps;
  for (int type = 0; type < 6; ++type) {
    steps[type].EndsAtOnce = true;
    sender.SetStep(PollingSendType(type), steps[type]);
  }
  const auto runsAfter = [&](int seconds) {
    // A quarter is exact in binary, so the ticks add up to whole seconds without rounding.
    for (int tick = 0; tick < seconds * 4; ++tick) facade.OnUpdate(0.25f);
    std::vector<int> runs;
    for (const CountingStep& step : steps) runs.push_back(step.Runs);
    return Join(runs, " ");
  };
  int heard = 0;
  sender.RegisterOnReceivedProtocolEvent([&] { ++heard; }, PollingSendType::FriendInviteBattle);

  facade.OnEnterLobbyRoom();
  EXPECT_EQ(runsAfter(4), "1 0 0 1 0 0");
  // Entering again mustn't restart the pollers: entry 4 first runs at 5 s, which a restart at 4 s
  // would put off to 9 s.
  facade.OnEnterLobbyRoom();
  EXPECT_EQ(runsAfter(2), "2 0 0 1 1 0");
  // At 22 s in all, entry 0 has run at 0, 5, 10, 15 and 20 s, entry 3 at 0 and 20, entry 4 at 5,
  // 10, 15 and 20, and entry 5 at 10 and 20.
  EXPECT_EQ(runsAfter(16), "5 0 0 2 4 2");
  facade.OnEnterBattleRoom();
  // An end that arrives after its poller has stopped must not reach the listener, so heard stays
  // at 5.
  steps[0].End();
  EXPECT_EQ(heard, 5) << "each poll answered while its poller runs";
  // Entry 3 alone goes on, with runs at 40 and 60 s of the 62 s in all.
  EXPECT_EQ(runsAfter(40), "5 0 0 4 4 2");
}

// A poll that waits for the player's confirmation of the connection panel, as a read does, or behind a write that
// failed, as the login time's does, is not sent again meanwhile: however long the panel stood, the confirmation sends
// the read once, and the polls go on at their period.
TEST_F(StepsTest, APollWaitsWhileItsCallWaitsForThePanel) {
  PollingSenderModule(*kernel_);
  auto& sender = kernel_->Get<PollingSender>();
  auto& lanes = kernel_->Get<ProtocolLanes>();
  sender.SetStep(PollingSendType::FriendInviteBattle, kernel_->Get<NameStep>());
  sender.SetStep(PollingSendType::UpdateLoginTime, kernel_->Get<VersionStep>());
  server_.SetFault("GetPlayerName", {Fault::Kind::Fail});
  server_.SetFault("UpdatePlayerClientVersion", {Fault::Kind::Fail});
  const auto pollFor = [&](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      sender.OnUpdate(1);
      server_.Settle();
    }
  };
  sender.StartPolling(PollingSendType::FriendInviteBattle);
  sender.StartPolling(PollingSendType::UpdateLoginTime);
  pollFor(300);
  EXPECT_EQ(CountRequests("GetPlayerName"), 1);
  EXPECT_EQ(CountRequests("UpdatePlayerClientVersion"), 1);
  lanes.RecoverFailedRequests();
  server_.Settle();
  EXPECT_EQ(CountRequests("GetPlayerName"), 2);
  EXPECT_EQ(CountRequests("UpdatePlayerClientVersion"), 1);
  pollFor(20);
  // Four more in 20 s, one every 5 s; the write's poller adds one in the same time.
  EXPECT_EQ(CountRequests("GetPlayerName"), 6);
  EXPECT_EQ(CountRequests("UpdatePlayerClientVersion"), 2);
}

}  // namespace
}  // namespace zandrel
