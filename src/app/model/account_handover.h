// How the account that logged in reaches the scenes after the login scene.
#pragma once

#include "app/model/account_steps.h"

namespace zandrel {

// What it records outlives the scene.
class RecordLoginAccountTool {
 public:
  // Keeps a copy.
  void RecordAccountInfo(const AccountInfo& account);
  // Without a player id until an account has been recorded.
  const AccountInfo& GetAccountInfo() const;
};

// The first step of the main and tutorial scenes.
class AccountInfoCommandHandler {
 public:
  void RegisterOnReceivedAccount(Callback<> onReceived) { onReceived_ = std::move(onReceived); }
  // Takes the recorded account and calls back at once, or asks the server when none was recorded.
  void CheckSendProtocol();

 private:
  Inject<RecordLoginAccountTool> recorded_;
  Inject<GetPlayerIDQueueCommand> getPlayerId_;
  Inject<AccountInfo> account_;
  Callback<> onReceived_;
};

}  // namespace zandrel
