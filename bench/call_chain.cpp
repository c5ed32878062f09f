// Chains of calls to the local server over TLS, while the game's loop runs at 60 frames a second.
#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/account_modules.h"
#include "bench/outcome.h"
#include "boosts/model/boost_model_module.h"
#include "decks/deck_module.h"
#include "decks/model/deck_steps.h"
#include "devserver/core/local_server.h"
#include "engine/app/app.h"
#include "engine/base/paths.h"
#include "framework/framework_modules.h"
#include "framework/inject/kernel.h"
#include "heroes/model/hero_model_module.h"
#include "modes/arena/model/arena_model_module.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/balances.h"
#include "net/steps.h"
#include "scenes/main/loading.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_model_module.h"
#include "store/store_model_module.h"

namespace zandrel {
namespace {

// Times two chains of requests against a local server and reports each with manual timing. For
// every iteration, RunAgainstLocalServer makes an App, a server and an account, polls the server
// from a second thread, and hands the app and the account's id to a timing function. That function
// starts its chain, then stays in the app's loop until a callback quits it. The time comes back
// with the server's own counts of connections and requested paths, by which the benchmarks judge
// whether the chain ran as meant.
constexpr int kCalls = 100;
constexpr double kBudgetSeconds = 0.1;

struct BalanceStep : RequestStep<GetPlayerCurrencyCommand> {};

// From the first send, handshake included, to the last answer.
double TimeChain(App& app, const std::string& playerId) {
  Kernel kernel;
  // Captured by reference: the string belongs to RunAgainstLocalServer and outlives this kernel.
  kernel.Get<ProtocolHooks>().PlayerId = [&] { return playerId; };
  BalanceStep& step = kernel.Get<BalanceStep>();
  std::string failure;
  // A failed call quits the loop with `elapsed` still empty, so the throw below can carry this
  // text.
  step.RegisterOnReceiveError([&](const std::exception& error) {
    failure = error.what();
    app.Quit();
  });

  std::optional<std::chrono::duration<double>> elapsed;
  const auto start = std::chrono::steady_clock::now();
  QueuedCommandSequenceTrigger chain;
  // The vector holds the same pointer kCalls times, so one step object serves the whole chain and
  // its one error handler covers every call.
  chain.Run(std::vector<QueuedCommandSequenceTrigger::Step>(kCalls, &step), [&] {
    elapsed = std::chrono::steady_clock::now() - start;
    app.Quit();
  });
  app.Run();
  if (!elapsed) throw std::runtime_error("the chain did not end: " + failure);
  return elapsed->count();
}

// The lobby's own chain as the main scene runs it when it loads: its real steps, storing into their models, through
// the real lanes, several servers among them.
double TimeLobbyChain(App& app, const std::string& playerId) {
  Kernel kernel;
  for (const auto module : {AccountDataModule, TimeModule, LocalizationModule, HeroModelModule, BoostModelModule,
                            SkinModelModule, StoreModelModule, ArenaModelModule, DeckModule}) {
    module(kernel);
  }
  kernel.BindEach<PreparePlayerDataProtocolHandler>();
  kernel.Get<ProtocolHooks>().PlayerId = [&] { return playerId; };
  std::optional<std::chrono::duration<double>> elapsed;
  const auto start = std::chrono::steady_clock::now();
  kernel.Get<PreparePlayerDataProtocolHandler>().ExecuteProtocol([&] {
    elapsed = std::chrono::steady_clock::now() - start;
    app.Quit();
  });
  app.Run();
  if (!elapsed) throw std::runtime_error("the lobby's chain did not end");
  return elapsed->count();
}

struct ChainRun {
  double Seconds = 0;
  int Connections = 0;
  int Calls = 0;
};

// A game and a server of its own, which serves on a thread of its own while `time` runs the game.
template <class TimeRun>
ChainRun RunAgainstLocalServer(TimeRun time) {
  // Made before the server, whose DataDir lies in the app's temporary folder, and destroyed after
  // it.
  App app;
  const std::string host = devserver::LocalServer::PrivateAddress();
  devserver::LocalServer server({.Host = host, .DataDir = DataFolder() + "/server"});
  HostDefine::Configure({.HostName = host, .CaFile = server.CaFile()});
  // Created before the serving thread starts, so the realm is not touched from two threads at
  // once.
  const std::string playerId = server.GetRealm().CreateAccount().Id();
  // Declared after the server, so that if `time` throws, the thread is stopped and joined before
  // the server is destroyed.
  std::jthread serving([&](std::stop_token stop) {
    while (!stop.stop_requested()) server.Poll(std::chrono::milliseconds(10));
  });
  const double seconds = time(app, playerId);
  // Assigning an empty jthread requests a stop and joins, so the counts below are read when no
  // poll can change them.
  serving = {};
  return {seconds, server.AcceptedConnections(), static_cast<int>(server.RequestedPaths().size())};
}

void ChainOf100Calls(benchmark::State& state) {
  double totalSeconds = 0;
  for (auto _ : state) {
    const ChainRun run = RunAgainstLocalServer(TimeChain);
    // Only the chain's own time counts; starting the app and the server stays out of it.
    state.SetIterationTime(run.Seconds);
    totalSeconds += run.Seconds;
    state.counters["connections"] = run.Connections;
    // An exact match: 99 calls fail as a chain cut short, 101 as one that sent something twice.
    if (run.Calls != kCalls) return FailBench(state, std::to_string(run.Calls) + " calls reached the server");
    if (run.Connections != 1) return FailBench(state, "the chain did not keep to one connection");
  }
  // The budget holds for the mean, not for each run: ten runs totalling 0.9 s give 0.09 s and
  // pass, though one of them took 0.15 s.
  const double mean = totalSeconds / static_cast<double>(state.iterations());
  if (mean > kBudgetSeconds) OverBudget(state, "the mean", mean * 1000, kBudgetSeconds * 1000, "ms");
}
ZANDREL_BENCHMARK(ChainOf100Calls)->UseManualTime()->Iterations(FullOrShort(10, 1))->Unit(benchmark::kMillisecond);

void LobbyChain(benchmark::State& state) {
  for (auto _ : state) {
    const ChainRun run = RunAgainstLocalServer(TimeLobbyChain);
    state.SetIterationTime(run.Seconds);
    state.counters["calls"] = run.Calls;
    state.counters["connections"] = run.Connections;
    // Without a fixed count or a budget to hold to, only a chain that sent nothing fails.
    if (run.Calls == 0) return FailBench(state, "no call reached the server");
  }
}
ZANDREL_BENCHMARK(LobbyChain)->UseManualTime()->Iterations(FullOrShort(10, 1))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
