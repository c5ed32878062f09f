// A developer's way to erase the signed-in account on the server. The game's own settings never reach it.
#pragma once

#include <exception>
#include <string>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "net/protocols/account/profile.h"

namespace zandrel {

class DeleteAccountHelper {
 public:
  // Sent once, on the lane of the calls that need no answer; the answer's text or the error goes to the callbacks.
  void SendDeleteAccountProtocol(const std::string& playerId);
  void RegisterOnServerRespondEvent(Callback<const std::string&> action) { onRespond_ = std::move(action); }
  void RegisterOnReceivedErrorEvent(Callback<const std::exception&> action) { onError_ = std::move(action); }

 private:
  Inject<DeleteAccountCommand> command_;
  Callback<const std::string&> onRespond_;
  Callback<const std::exception&> onError_;
};

}  // namespace zandrel
