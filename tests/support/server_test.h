// For tests of steps, models and handlers against the real local server, without a scene: a kernel whose commands reach
// it over TLS, a signed-in player, an empty data folder and a frozen clock.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "driver/lockstep_server.h"
#include "framework/inject/kernel.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {

class ServerTest : public testing::Test {
 protected:
  explicit ServerTest(std::function<void(devserver::Routes&)> extraRoutes = {});
  ~ServerTest() override;

  // Sends the call and returns its answer; throws if it fails.
  template <class CommandType>
  typename CommandType::Result Call(typename CommandType::Request request = {}) {
    std::optional<typename CommandType::Result> answer;
    kernel_->Get<CommandType>().Send(std::move(request), [&](const auto& result) { answer = result; });
    server_.Settle();
    if (!answer) ThrowUnanswered_(CommandType::kPath);
    return std::move(*answer);
  }

  // Executes a step or a cached define, and tells whether it ended.
  template <class Step>
  bool RunStep() {
    const auto ended = std::make_shared<bool>(false);
    Step& step = kernel_->Get<Step>();
    step.RegisterOnEndOfExecuted([ended](const auto&...) { *ended = true; });
    step.Execute();
    server_.Settle();
    return *ended;
  }

  // Moves the device's and the server's clock.
  void Wait(double seconds);
  // Replaces the kernel, as a change of scene does.
  void NewScene();
  int CountRequests(std::string_view path) const;

  TempDataFolder folder_;
  LogCapture errors_{LogLevelEnum::Error};
  LockstepServer server_;
  devserver::Account& player_;  // `player_.State<Wallet>()` can be read and changed between calls.
  std::optional<Kernel> kernel_;

 private:
  [[noreturn]] void ThrowUnanswered_(std::string_view path) const;
};

}  // namespace zandrel
