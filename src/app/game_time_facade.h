// Sets the game clock again while the lobby is up, such as when the app comes back to the front.
#pragma once

#include "app/model/server_time.h"

namespace zandrel {

class LogoutObserver;

class GameTimeFacade {
 public:
  // Allows resyncs, and acts on a new login that the loading's time answer asked for.
  void StartUpdateServerTime();
  void StopUpdateServerTime() { canUpdateServerTime_ = false; }

  // Does nothing while resyncs are stopped.
  void SendTimeProtocol();
  // Not called for an answer that sends the player back to the login.
  void RegisterOnReceivedTimeEvent(Callback<> onReceivedTime) { onReceivedTime_ = std::move(onReceivedTime); }

 private:
  Inject<GetServerTimeQueueCommand> getServerTime_;
  Inject<LogoutObserver> logout_;
  Callback<> onReceivedTime_;
  bool canUpdateServerTime_ = false;
};

}  // namespace zandrel
