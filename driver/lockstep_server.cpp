/*
 * Runs the game and an in-process server by turns until neither has anything left to do. Settle
 * alternates between waiting until what either side sent has arrived and letting the server do one
 * piece of work, and ends when there is none. PassTime settles, skips the waiting calls ahead and
 * settles again. Once a watched call has reached the server, hasStopped_ holds both back until
 * Resume.
 */
#include "driver/lockstep_server.h"

#include <algorithm>
#include <ranges>

#include "engine/app/background.h"
#include "engine/app/main_thread.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/net/real_timeouts.h"
#include "engine/net/web_socket_client.h"

namespace zandrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPatience(120);
constexpr int kMostWork = 10'000;  // Calls and timers between two frames.
// The server's sockets and the main thread's queue can't be waited for together.
constexpr std::chrono::microseconds kNap(50);

devserver::ServerOptions OnPrivateAddress(devserver::ServerOptions options) {
  options.Host = devserver::LocalServer::PrivateAddress();
  return options;
}

}  // namespace

// The former settings are saved in the initializer, before Configure below replaces them; the
// destructor puts them back.
LockstepServer::LockstepServer(devserver::ServerOptions options)
    : LocalServer(OnPrivateAddress(std::move(options))), formerHosts_(HostDefine::Settings()) {
  // The game's web pages are served here too.
  HostDefine::Configure({.HostName = PrivateAddress(), .CaFile = CaFile(), .WebSite = GetRealm().Url("")});
  RealTimeouts::SetEnabled(false);
  OnProblem = [](const std::string& problem) { LogError("Local server: " + problem); };
  RunScriptCommand("tutorial", {"done"});
}

LockstepServer::~LockstepServer() {
  // Calls still in flight are dropped while the server still exists, since the base is destroyed
  // after this body.
  HttpClient::Shared().AbortAll();
  RealTimeouts::SetEnabled(true);
  HostDefine::Configure(formerHosts_);
}

void LockstepServer::Settle() {
  for (int work = 0; work < kMostWork; ++work) {
    if (hasStopped_) return;
    WaitUntilQuiet_();
    // Counted before the work, so that the calls dropped from the front below are the ones already
    // seen.
    const std::size_t calls = RequestedPaths().size();
    if (!WorkOnce_()) return;
    const auto arrived = RequestedPaths() | std::views::drop(calls);
    hasStopped_ =
        stopsAfterCall_ && !arrived.empty() && (stopPath_.empty() || std::ranges::count(arrived, stopPath_) > 0);
  }
  throw std::runtime_error("The game and the local server never came to rest");
}

void LockstepServer::PassTime(double seconds) {
  // What was sent in the meantime gets its answer first, however long the step.
  Settle();
  if (hasStopped_ || HttpClient::Shared().InFlight() == 0) return;
  HttpClient::Shared().SkipTime(seconds);
  Settle();
}

void LockstepServer::WaitUntilQuiet_() {
  const auto deadline = Clock::now() + kPatience;
  for (Receive_(); !IsQuiet_(); Receive_()) {
    if (Clock::now() > deadline)
      throw std::runtime_error("Something between the game and the local server never arrived");
    if (MainThread::WaitForWork(Clock::now() + kNap)) MainThread::RunPosted();
  }
}

// Equal counts mean that nothing is on the wire: each call in flight is in the server's hands, and
// each side has received what the other sent.
bool LockstepServer::IsQuiet_() const {
  const WebSocketClient::Traffic client = WebSocketClient::TotalTraffic();
  const devserver::SocketTraffic server = Sockets();
  // A picture being decoded answers as a call does.
  return HttpClient::Shared().InFlight() == UnansweredRequests() && Background::InFlight() == 0 && !client.Changing &&
         !server.Closing && client.Open == server.Open && client.Sent == server.Received &&
         client.Received == server.Sent;
}

}  // namespace zandrel
