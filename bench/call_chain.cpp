// A chain of calls to the local server over TLS, while the game's loop runs at 60 frames a second.
#include <benchmark/benchmark.h>

#include <thread>

#include "devserver/core/local_server.h"
#include "engine/app/app.h"
#include "engine/base/paths.h"
#include "framework/inject/kernel.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/balances.h"
#include "net/steps.h"

namespace zandrel {
namespace {

constexpr int kCalls = 100;
constexpr double kBudgetSeconds = 0.1;

struct BalanceStep : RequestStep<GetPlayerCurrencyCommand> {};

// From the first send, handshake included, to the last answer.
double TimeChain(App& app, const std::string& playerId) {
  Kernel kernel;
  kernel.Get<ProtocolHooks>().PlayerId = [&] { return playerId; };
  BalanceStep& step = kernel.Get<BalanceStep>();
  step.RegisterOnReceiveError([&](const std::exception&) { app.Quit(); });

  std::chrono::duration<double> elapsed = std::chrono::hours(1);
  const auto start = std::chrono::steady_clock::now();
  QueuedCommandSequenceTrigger chain;
  chain.Run(std::vector<QueuedCommandSequenceTrigger::Step>(kCalls, &step), [&] {
    elapsed = std::chrono::steady_clock::now() - start;
    app.Quit();
  });
  app.Run();
  return elapsed.count();
}

void ChainOf100Calls(benchmark::State& state) {
  double totalSeconds = 0;
  for (auto _ : state) {
    App app;
    const std::string host = devserver::LocalServer::PrivateAddress();
    devserver::LocalServer server({.Host = host, .DataDir = DataFolder() + "/server"});
    HostDefine::Configure({.HostName = host, .CaFile = server.CaFile()});
    const std::string playerId = server.GetRealm().CreateAccount().Id();
    std::jthread serving([&](std::stop_token stop) {
      while (!stop.stop_requested()) server.Poll(std::chrono::milliseconds(10));
    });
    const double seconds = TimeChain(app, playerId);
    serving = {};

    state.SetIterationTime(seconds);
    totalSeconds += seconds;
    state.counters["connections"] = server.AcceptedConnections();
    if (server.AcceptedConnections() != 1) return state.SkipWithError("the chain did not keep to one connection");
  }
  if (totalSeconds / state.iterations() > kBudgetSeconds) state.SkipWithError("over the budget of 100 ms");
}
BENCHMARK(ChainOf100Calls)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
