// The fixture of tests that start in the lobby, as a new guest. `Get<T>()` reaches the scene's services.
#pragma once

#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "scenes/scene_services.h"
#include "tests/support/driver_test.h"

namespace zandrel {

class LobbyTest : public DriverTest {
 protected:
  using DriverTest::DriverTest;

  void SetUp() override { driver_.RunFile(JourneyPath("parts/reach-lobby.drive")); }

  void SettleInLobby() { driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive")); }
  void Restart() {
    driver_.Restart();
    SettleInLobby();
  }

  LockstepServer& Server() { return driver_.Service<LockstepServer>(); }

  // The calls that reach the server while `work` runs.
  template <class Work>
  std::vector<std::string> CallsDuring(Work work) {
    const auto before = std::ssize(Server().RequestedPaths());
    work();
    return {Server().RequestedPaths().begin() + before, Server().RequestedPaths().end()};
  }
};

}  // namespace zandrel
