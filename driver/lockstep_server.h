// A local server inside the game's own process and thread, reached over real TLS, that keeps step with a simulated
// clock: between two frames every call is answered, unless the server was told to delay it.
// One thing happens at a time and real time counts for nothing, so a run is the same however busy the machine is.
#pragma once

#include <string>
#include <utility>

#include "devserver/core/local_server.h"

namespace zandrel {

class LockstepServer : public devserver::LocalServer {
 public:
  // Listens on this process's private address, and points the game at it. One at a time. New accounts start with the
  // tutorials behind them.
  explicit LockstepServer(devserver::ServerOptions options);
  ~LockstepServer();

  // Runs both sides until nothing is on its way, the calls that answers set off included.
  void Settle();
  // To be called once the system clock has moved by `seconds`.
  void PassTime(double seconds);

  // From now on settling stops as soon as the next call has reached the server, which has done its work, and before
  // its answer reaches the game: a kill can fall there. Resume settles as usual again.
  void StopAfterNextCall() { stopsAfterCall_ = true; }
  // The same, once a call to `path` ("PurchasePersistentGoods") has reached the server; others are answered meanwhile.
  void StopAfterCall(std::string path) {
    stopsAfterCall_ = true;
    stopPath_ = std::move(path);
  }
  bool HasStopped() const { return hasStopped_; }
  void Resume() {
    stopsAfterCall_ = hasStopped_ = false;
    stopPath_.clear();
  }

 private:
  void WaitUntilQuiet_();
  bool IsQuiet_() const;

  HostSettings formerHosts_;
  bool stopsAfterCall_ = false;
  std::string stopPath_;  // Empty: any call.
  bool hasStopped_ = false;
};

}  // namespace zandrel
