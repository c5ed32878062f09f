// The stand-in for all of the game's servers. It has no thread of its own: it works when it is polled.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/core/certificate.h"
#include "devserver/core/routes.h"

namespace zandrel::devserver {

class Channel;
class Exchange;
class Transport;
struct Reply;

struct ServerOptions {
  std::string Host = "127.0.0.1";
  std::string DataDir;
  std::string LogFile;  // Empty: no log.
  std::uint32_t Seed = 0;
  std::function<void(Routes&)> ExtraRoutes;  // For tests.
};

// What the server does to a call instead of simply answering it.
struct Fault {
  // Lose: the call is done, and its connection cut instead of answering it, as an answer lost on its way. Late: the
  // call is held, then done and its connection cut so, as a server that does a write after its caller stopped waiting.
  enum class Kind { Fail, Delay, Garble, Empty, Refuse, Extreme, Damage, Lose, Late };
  static constexpr int kAlways = -1;

  Kind What = Kind::Fail;
  // Delay, Late: seconds. Refuse: the `Result`. Extreme: an `Extreme`. Fail: an HTTP status of 400 or more, else 500.
  double Value = 0;
  int Times = 1;
};

// Totals over the battle sockets that are open.
struct SocketTraffic {
  int Open = 0;
  int Sent = 0;
  int Received = 0;
  bool Closing = false;  // One of them is on its way out.
};

class LocalServer {
 public:
  explicit LocalServer(const ServerOptions& options);
  ~LocalServer();

  // A loopback address that no other running process gets from this function.
  static std::string PrivateAddress();

  // Serves what has arrived and runs the timers that are due, first waiting up to `wait` for something to arrive.
  void Poll(std::chrono::microseconds wait = {});

  Realm& GetRealm() { return *realm_; }
  // The account that called last. Throws if there is none.
  Account& Player() { return routes_.Player_(*realm_); }
  const std::string& CaFile() const { return certificate_.Authority; }
  // From the next connection on, the certificate shown is one of those dates, of the same authority.
  void ShowCertificate(CertificateDates dates);
  CertificateDates ShownCertificate() const { return shownDates_; }

  // These throw for a name that no feature has added.
  void SetFault(const std::string& path, Fault fault);
  // How the server turns a call down, as its protocol gives it: by the code of its answer's `Result` (Routes); where
  // the answer holds no `Result` of its own, by the status 400, as the server's own rules refuse such a call, since a
  // refusal ordered of it as a `Result` alone is one that its caller doesn't read as such. None for no such call.
  std::optional<Fault> RefusalOf(const std::string& path) const;
  // With no account yet, the state waits for the first one.
  void ApplyAccountState(const std::string& name);
  void RunScriptCommand(const std::string& name, const Words& words);
  void ClearFaults() { faults_.clear(); }
  void DropSockets();
  // An outage: as if the process ended and began again on its saved data. Its sockets drop, and all that it kept only
  // in memory is gone, the running battles and the timers among them.
  void Restart();
  // What the server has saved now, kept under `name` beside its data; and an outage after which it holds again what
  // was kept so, as a test goes back to try a step again from where it was.
  void KeepSaved(const std::string& name);
  void RestartFromKept(const std::string& name);

  // The answer that the server gave the last call whose answer it was told to lose, as it would have sent it.
  const std::string& LastLostAnswer() const { return lastLostAnswer_; }
  // The calls that a delay or a late answer holds, not yet done.
  int HeldCalls() const { return static_cast<int>(delayed_.size()); }
  // The path of every request so far, in order of arrival.
  const std::vector<std::string>& RequestedPaths() const { return requestedPaths_; }
  int UnansweredRequests() const;
  SocketTraffic Sockets() const;
  int AcceptedConnections() const;

  // Hears of an unknown call, a bad body and a handler's exception.
  std::function<void(const std::string&)> OnProblem;

 protected:
  // The two halves of Poll. The first moves the bytes and serves frames, but only queues calls.
  void Receive_(std::chrono::microseconds wait = {});
  // Serves one queued call, or else runs one thing that is due. False if there was nothing to do.
  bool WorkOnce_();

 private:
  class Session;

  void QueueArrivals_();
  void OnRequest_(const std::shared_ptr<Exchange>& exchange);
  void Serve_(Exchange& exchange, const Fault* fault);
  Reply Handle_(const Exchange& exchange, const Fault* fault);
  Reply Download_(const std::string& path, std::string_view query);
  void OnFrame_(Session& session, const std::string& frame);
  void OnSocketClosed_(Channel& channel);
  void RunGuarded_(const std::string& what, const std::function<void()>& work);
  void Report_(const std::string& problem) const;
  void LogFrame_(const char* from, int header, const std::string& json);
  void Log_(const std::string& line);

  Routes routes_;
  std::string host_;
  CertificateFiles certificate_;
  CertificateDates shownDates_ = CertificateDates::Valid;
  std::unique_ptr<std::ostream> log_;
  std::unique_ptr<Transport> transport_;  // Before all that holds its connections.
  std::map<const Channel*, std::shared_ptr<Session>> sessions_;
  std::vector<std::shared_ptr<Exchange>> arrived_;
  std::deque<std::shared_ptr<Exchange>> queued_;
  struct Held {
    std::shared_ptr<Exchange> Call;
    std::optional<Fault> Then;  // What is done to it once it is served, if anything.
  };
  std::multimap<DateTime, Held> delayed_;
  std::map<std::string, Fault> faults_;
  std::vector<std::string> waitingStates_;
  std::vector<std::string> requestedPaths_;
  std::string lastLostAnswer_;
  std::string databasePath_;
  std::function<std::unique_ptr<Realm>()> makeRealm_;
  std::unique_ptr<Realm> realm_;
};

}  // namespace zandrel::devserver
