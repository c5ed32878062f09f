// The three queues that carry a scene's requests, each with at most one request out. Features use commands instead.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "net/command.h"
#include "net/protocol_log.h"

namespace zandrel {

struct HttpResponse;
class Kernel;

// Decides what becomes of a failed request; its argument sends the request again.
using Recovery = Callback<Callback<>>;

struct SendCmd {
  SendPackage Package;
  AnswerReader Read;
  ErrorCallback OnError;
  Recovery Recover;
};

// An exchange fails on a transport error, a time-out, an error status, or an answer that is empty or unreadable.
// Whatever happens, the lane then goes on. Once the scene is left nothing more is sent or delivered.
class ProtocolLanes : public Trackable {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr double kTimeoutSeconds = 15;
  static constexpr int kImageAttempts = 3;
  static constexpr std::size_t kMaxImageBytes = 8 << 20;

  ProtocolLanes();

  void AddSendCmd(Lane lane, SendCmd entry);

  // `recovery` goes with the blocking requests that `work` sends, and with those that their callbacks send.
  void RunWithRecovery(Recovery recovery, Callback<> work);
  // The player has acknowledged the failures so far: their recoveries run.
  void RecoverFailedRequests();

  // For the connection views, which hear before the request's own callbacks do.
  Callback<> OnBlockingRequestSent;
  Callback<> OnBlockingRequestAnswered;
  Callback<> OnRequestFailed;  // On any lane.

 private:
  struct Queue {
    std::deque<SendCmd> Entries;  // The head stays until its callback has returned.
    int AttemptsLeft = 0;
    DateTime SentAt;
  };

  Queue& QueueOf_(Lane lane) { return queues_.at(static_cast<std::size_t>(lane)); }
  void SendHead_(Lane lane);
  void Attempt_(Lane lane);
  void OnResponse_(Lane lane, const HttpResponse& response);
  void Succeed_(Lane lane, const std::string& body, const Callback<>& deliver);
  void Fail_(Lane lane, const ProtocolException& error);
  void Finish_(Lane lane, const Callback<>& callback);

  Handle<Kernel> kernel_;
  std::array<Queue, 3> queues_;
  Recovery currentRecovery_;
  std::vector<SendCmd> failed_;
};

}  // namespace zandrel
