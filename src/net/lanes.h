// The three queues that carry a scene's requests, each with at most one request out. Features use commands instead.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "net/command.h"
#include "net/protocol_log.h"

namespace zandrel {

struct HttpResponse;
class Kernel;
class UnheardWrites;

// What a recovery is told of the call that failed.
struct CallFailure {
  CallKind Kind = CallKind::Write;
  int Status = 0;  // The HTTP status when the server answered with an error, else 0.

  // The server answered and turned the call down: the same call can't fare better. A time-out or a rate limit is no
  // refusal.
  bool IsRefused() const { return Status >= 400 && Status < 500 && Status != 408 && Status != 429; }
};

// The server itself answered, and failed the call or turned it down: an error status, but for a time-out, a rate limit
// or a gateway's word that the server behind it can't be reached (502 to 504), which are failures to reach it.
constexpr bool IsAnsweredFailure(int status) {
  return status >= 400 && status != 408 && status != 429 && (status < 502 || status > 504);
}

// Decides what becomes of a failed call once the player has confirmed the connection panel; `sendAgain` sends it again,
// to the same callbacks. Without one, a read is sent again and a write is left as it ended.
using Recovery = Callback<const CallFailure&, const Callback<>& /*sendAgain*/>;

struct SendCmd {
  SendPackage Package;
  AnswerReader Read;
  ErrorCallback OnError;
  CallKind Kind = CallKind::Write;
  Recovery Recover;
  // When set, a call that the server answered with a failure of its own (`IsAnsweredFailure`) ends here, and its
  // caller tells the player what failed: the connection panel, which speaks of a server not reached, stays closed.
  Callback<> OnServerFailure;
  // What sent it (engine/base/cause.h); its callbacks run for the same cause, so that what they send has it too.
  std::uint64_t Origin = 0;
  std::string_view Path;  // The call's path, as its command names it (`UnheardWrites` knows the write by it).
  // A read that goes on the no-response lane, which blocks no touch, as do the reads that its callbacks send.
  bool IsOffTouch = false;
  bool IsSentAgain = false;  // By a recovery, once the player confirmed the panel.
};

// An exchange fails on a transport error, a time-out, an error status, or an answer that is empty or unreadable; a call
// fails too when its callback throws on an answer that it can't use. Whatever happens, the lane then goes on, and the
// connection panel tells the player, unless the call's caller tells of the server's own failures (`OnServerFailure`). A
// failed image calls its error callback, a read waits for the player (command.h), and a write calls its error callback
// at once. An answer whose callback could not save a file is no fault of the connection: the player is told that the
// game can't save, and the call waits as any failed one does. Once the scene is left nothing more is sent or delivered.
class ProtocolLanes : public Trackable {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr double kTimeoutSeconds = 15;
  static constexpr int kImageAttempts = 3;
  static constexpr std::size_t kMaxImageBytes = 8 << 20;

  ProtocolLanes();

  // A write that the player set going while an unsure one writes any of its entities, or is of the same call and
  // request, is held back (`UnheardWrites::HoldsBack`): it is not sent, its error callback hears of it in the next
  // frame, as of a write that failed, and then `OnWriteHeldBack` tells the player. Nothing sends it later; what the
  // unsure writes changed is read again.
  void AddSendCmd(Lane lane, SendCmd entry);

  // Whether a write on `path` that the player sets going now would be held back, asked before what comes ahead of it,
  // as a payment's sheet: if so, the player is told as of a write held back.
  bool HoldsBackWrite(std::string_view path);

  // `recovery` goes with the calls that `work` sends, and with those that their callbacks send.
  void RunWithRecovery(Recovery recovery, Callback<> work);
  // The reads that `work` sends, and those that their callbacks send, block no touch (`SendCmd::IsOffTouch`).
  void RunOffTouch(Callback<> work);
  // The player has acknowledged the failures so far: their recoveries run, and then, if writes among them went unheard,
  // what they may have changed is read again (`UnheardWrites`).
  void RecoverFailedRequests();
  // Calls that failed and wait for the player.
  int CountFailedRequests() const { return static_cast<int>(failed_.size()); }

  // For the connection views, which hear before the request's own callbacks do.
  Callback<> OnBlockingRequestSent;
  Callback<> OnBlockingRequestAnswered;
  Callback<ConnectionFault> OnRequestFailed;  // On any lane, with why it failed.
  // The player is told that the last such write is still being checked, at most so many seconds more.
  Callback<int /*secondsAtMost*/> OnWriteHeldBack;

  // For a test that watches every scene's calls, as the sweep does to tell what a tap set going: each call as it goes
  // out, with its cause and whether it reads or writes, and each answer that arrives.
  static inline Callback<const SendPackage&, std::uint64_t /*cause*/, CallKind> OnAnySent;
  static inline Callback<const SendPackage&, const std::string& /*body*/> OnAnyAnswer;

 private:
  struct FailedCall {
    Lane OnLane;
    SendCmd Entry;
    int Status = 0;
    bool IsNeverSent = false;  // It failed before it reached the server (`NeverReachedServer`).

    // A write that reached the server, which did not turn it down: it may have been done, whatever its caller heard.
    bool IsUnheardWrite() const {
      return Entry.Kind == CallKind::Write && !IsNeverSent && !CallFailure{Entry.Kind, Status}.IsRefused();
    }
  };
  struct Queue {
    std::deque<SendCmd> Entries;  // The head stays until its callback has returned.
    int AttemptsLeft = 0;
    TimeSpan SentAt;  // On the monotonic clock.
  };

  Queue& QueueOf_(Lane lane) { return queues_.at(static_cast<std::size_t>(lane)); }
  void HoldBack_(SendCmd entry, TimeSpan sureBy);
  // Runs `work` with the recovery and the lane of the calls that `entry`'s callbacks send.
  void RunFor_(const SendCmd& entry, const Callback<>& work);
  void SendHead_(Lane lane);
  void Attempt_(Lane lane);
  void OnResponse_(Lane lane, const HttpResponse& response);
  void Succeed_(Lane lane, const std::string& body, const Callback<>& deliver);
  void Fail_(Lane lane, const ProtocolException& error, int status = 0);
  void FailOnServer_(Lane lane);
  // Runs the head's callback, drops the head and sends the next. An answer that its callback can't use fails the call.
  void Finish_(Lane lane, const Callback<>& callback, bool isAnswer);
  // Keeps a failed call for the player's confirmation, and tells a write's caller that it has ended. The connection
  // panel is told unless the call failed on a file that could not be saved, which the player is told of as it fails.
  // `isAnswered`: the server answered, however unusable its answer, so it is done with the call.
  void KeepFailed_(Lane lane, const ProtocolException& error, int status, bool isAnswered,
                   bool isConnectionFault = true);

  Handle<Kernel> kernel_;
  Inject<UnheardWrites> unheard_;
  std::array<Queue, 3> queues_;
  Recovery currentRecovery_;
  bool isOffTouch_ = false;
  bool isSendingAgain_ = false;  // A recovery sends a failed call again, which nothing holds back.
  int sentAgainOut_ = 0;         // Calls sent again that are not yet done.
  bool isReReadDue_ = false;     // What unheard writes changed is read once the calls sent again are done.
  std::vector<FailedCall> failed_;
};

}  // namespace zandrel
