/*
 * Sets up a local server, a new player and a kernel whose hooks take their id and time from that
 * player. The clock is frozen, so time passes only through Wait, on both sides together.
 */
#include "tests/support/server_test.h"

#include <algorithm>

#include "framework/text/strings.h"
#include "net/protocol_hooks.h"

namespace zandrel {
namespace {

devserver::Account& StartWithNewPlayer(devserver::Realm& realm) {
  // Frozen before the account is made, so that the account begins at this time.
  SystemClock::Freeze(DateTime(2025, 3, 5, 4));  // A Wednesday, at noon in the server's zone.
  return realm.CreateAccount();
}

}  // namespace

ServerTest::ServerTest(std::function<void(devserver::Routes&)> extraRoutes)
    : server_({.DataDir = folder_.PathOf("server"),
               .LogFile = folder_.PathOf("server.log"),
               .Seed = 1,
               .ExtraRoutes = std::move(extraRoutes)}),
      player_(StartWithNewPlayer(server_.GetRealm())) {
  NewScene();
}

// The clock is the whole program's: without this the next test would begin with it frozen.
ServerTest::~ServerTest() { SystemClock::Reset(); }

void ServerTest::Wait(double seconds) {
  // Calls under way are settled at the old time, before either clock moves.
  server_.Settle();
  SystemClock::Advance(TimeSpan::FromSeconds(seconds));
  server_.PassTime(seconds);
}

void ServerTest::NewScene() {
  // References to the old kernel's services end here, so they must be fetched again.
  kernel_.reset();
  ProtocolHooks& hooks = kernel_.emplace().Get<ProtocolHooks>();
  hooks.PlayerId = [this] { return player_.Id(); };
  hooks.ServerTime = [this] { return player_.Now(); };
  hooks.BuildNumber = [] { return 1; };
}

int ServerTest::CountRequests(std::string_view path) const {
  return static_cast<int>(std::ranges::count(server_.RequestedPaths(), path));
}

void ServerTest::ThrowUnanswered_(std::string_view path) const {
  throw std::runtime_error(std::string(path) + " was not answered:\n" + Join(errors_.Lines(), "\n"));
}

}  // namespace zandrel
