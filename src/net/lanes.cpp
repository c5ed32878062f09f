/*
 * Sends a scene's calls and images one at a time per lane, tries a failed image again, and keeps
 * failed calls for the player to confirm. AddSendCmd queues a call and starts an idle lane;
 * SendHead_ and Attempt_ send the head, and OnResponse_ hands the outcome to Succeed_, Fail_ or
 * FailOnServer_. These meet in Finish_, which runs the callback, drops the head and sends the
 * next. A callback may leave the scene, so Finish_ tests its handles before it goes on.
 */
#include "net/lanes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/app/main_thread.h"
#include "engine/base/cause.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "framework/files/files.h"
#include "framework/inject/kernel.h"
#include "net/unheard_writes.h"

namespace zandrel {
namespace {

// Only reads the answer: what it returns is run later, in Finish_. So an error thrown here counts
// as a failed exchange, which an image may try again, while one thrown by the returned callback is
// handled in Finish_ and repeats no attempt.
Callback<> ReadAnswer(const SendCmd& entry, const HttpResponse& response) {
  if (!response.Succeeded()) throw std::runtime_error(response.Error);
  if (response.Body.empty()) throw std::runtime_error("recv content is empty");
  return entry.Read(response.Body);
}

// A field of the lanes set for a scope, and set back at its end unless the lanes are gone by then.
template <class T>
class SetFor {
 public:
  SetFor(ProtocolLanes* lanes, T ProtocolLanes::*field, T value)
      : lanes_(lanes), field_(field), outer_(std::exchange(lanes->*field, value)) {}
  ~SetFor() {
    if (lanes_) (*lanes_).*field_ = outer_;
  }
  SetFor(const SetFor&) = delete;
  SetFor& operator=(const SetFor&) = delete;

 private:
  Handle<ProtocolLanes> lanes_;
  T ProtocolLanes::*field_;
  T outer_;
};

// How long at most the player waits, in whole seconds, for the writes that hold one back to be sure.
int SecondsUntil(TimeSpan sureBy) {
  // Rounded up and never below 1: 2.3 seconds left give 3, and a time already past gives 1, not 0
  // or less.
  return std::max(1, static_cast<int>(std::ceil((sureBy - SystemClock::Monotonic()).TotalSeconds())));
}

}  // namespace

ProtocolLanes::ProtocolLanes() : kernel_(Kernel::Current()) {}

// Settles what the call carries before it is queued, since the sender's scopes may be over when
// its callbacks run. Its own recovery and cause win over the current ones, and it is off touch if
// either side says so. An image takes no recovery from the scope.
void ProtocolLanes::AddSendCmd(Lane lane, SendCmd entry) {
  if (lane != Lane::Sprite && !entry.Recover) entry.Recover = currentRecovery_;
  if (entry.Origin == Cause::kNone) entry.Origin = Cause::Current();
  // Only a write with a cause can be held back; one without a cause, or one that a recovery sends
  // again, goes straight to its lane.
  if (lane != Lane::Sprite && entry.Kind == CallKind::Write && entry.Origin != Cause::kNone && !isSendingAgain_) {
    if (const auto sureBy = unheard_->HoldsBack(entry.Path, entry.Package.Json, entry.Origin)) {
      return HoldBack_(std::move(entry), *sureBy);
    }
  }
  entry.IsOffTouch = entry.IsOffTouch || isOffTouch_;
  if (entry.IsOffTouch && entry.Kind == CallKind::Read && lane == Lane::Normal) lane = Lane::NoResponse;
  std::deque<SendCmd>& entries = QueueOf_(lane).Entries;
  entries.push_back(std::move(entry));
  // The head stays queued until its callback has returned, so a size of 1 means that the lane was
  // idle. A call sent from the callback of its own lane's head makes it 2 and waits for Finish_ to
  // send it.
  if (entries.size() == 1) SendHead_(lane);
}

void ProtocolLanes::RunWithRecovery(Recovery recovery, Callback<> work) {
  struct Scope {
    ~Scope() {
      if (Lanes) Lanes->currentRecovery_ = std::move(Outer);
    }
    Handle<ProtocolLanes> Lanes;
    Recovery Outer;
  } scope{this, std::exchange(currentRecovery_, std::move(recovery))};
  work();
}

void ProtocolLanes::RunOffTouch(Callback<> work) {
  const SetFor<bool> scope(this, &ProtocolLanes::isOffTouch_, true);
  work();
}

// Puts back what held when the call was queued. The touch setting is set even when false, so that
// a callback run inside another's off-touch work doesn't inherit it.
void ProtocolLanes::RunFor_(const SendCmd& entry, const Callback<>& work) {
  const Cause::Scope cause(entry.Origin);
  const SetFor<bool> scope(this, &ProtocolLanes::isOffTouch_, entry.IsOffTouch);
  RunWithRecovery(entry.Recover, work);
}

bool ProtocolLanes::HoldsBackWrite(std::string_view path) {
  const std::optional<TimeSpan> sureBy = unheard_->HoldsBack(path, {}, Cause::Current());
  if (!sureBy) return false;
  LogInfo(std::string(path) + " is not begun: an earlier write whose answer went unheard is still being checked");
  Guarded([&] { OnWriteHeldBack(SecondsUntil(*sureBy)); });
  return true;
}

void ProtocolLanes::HoldBack_(SendCmd entry, TimeSpan sureBy) {
  LogInfo(entry.Package.Url +
          " is held back: an earlier write whose answer went unheard may have changed what it "
          "stands on, and is still being checked");
  // Told after its caller has heard, so that what the caller shows of a failure does not cover it.
  MainThread::Post([self = Handle(this), entry = std::move(entry), sureBy] {
    if (!self || !self->kernel_) return;
    try {
      self->RunFor_(
          entry, [&] { entry.OnError(ProtocolException("held back until an earlier write is sure", entry.Package)); });
    } catch (const std::exception& reason) {
      LogError(entry.Package.Url + " InvokeErrorEvent Error: " + reason.what());
    }
    if (self && self->kernel_) Guarded([&] { self->OnWriteHeldBack(SecondsUntil(sureBy)); });
  });
  // What the player waits for is checked now, as in a scene whose clock reads nothing again by itself.
  unheard_->ReadAgain();
}

void ProtocolLanes::RecoverFailedRequests() {
  const Handle self(this);
  const bool isAnyWriteUnheard = std::ranges::any_of(failed_, &FailedCall::IsUnheardWrite);
  // The list is emptied first, after the check above has read it: a call that fails again during
  // the loop joins a new list and waits for the next confirmation.
  for (const FailedCall& failed : std::exchange(failed_, {})) {
    if (!self || !kernel_) return;
    // Refers to the loop's current `failed`, so it is good only while Recover runs.
    const Callback<> sendAgain = [&] {
      const SetFor<bool> scope(this, &ProtocolLanes::isSendingAgain_, true);
      SendCmd entry = failed.Entry;
      entry.IsSentAgain = true;
      // Counted before it is queued, as a send that throws at once can end the call inside
      // AddSendCmd, where Finish_ already takes one off.
      ++sentAgainOut_;
      AddSendCmd(failed.OnLane, std::move(entry));
    };
    if (failed.Entry.Recover) {
      failed.Entry.Recover({failed.Entry.Kind, failed.Status}, sendAgain);
    } else if (failed.Entry.Kind == CallKind::Read) {
      sendAgain();
    }
  }
  // Read once the failed reads have gone again, and the writes that a recovery sends again, so that it hears what they
  // did too. A read that fails waits for the panel as any does, until the connection is back.
  if (!isAnyWriteUnheard || !self || !kernel_) return;
  // With two calls still out the count is 2, and the Finish_ that brings it to 0 does the reading.
  // If none went, or all have ended already, no Finish_ is left to do it.
  if (sentAgainOut_ > 0) {
    isReReadDue_ = true;
  } else {
    unheard_->ReadAgain();
  }
}

void ProtocolLanes::SendHead_(Lane lane) {
  Queue& queue = QueueOf_(lane);
  // Counts sends, not repeats: Attempt_ takes one off each time, so an image gets the first send
  // and up to two more, and a call just one.
  queue.AttemptsLeft = lane == Lane::Sprite ? kImageAttempts : 1;
  queue.SentAt = SystemClock::Monotonic();
  if (lane == Lane::Normal) Guarded(OnBlockingRequestSent);
  const SendCmd& head = queue.Entries.front();
  ProtocolLogger::LogSendPackage(head.Package);
  if (lane != Lane::Sprite) OnAnySent(head.Package, head.Origin, head.Kind);
  Attempt_(lane);
}

void ProtocolLanes::Attempt_(Lane lane) {
  Queue& queue = QueueOf_(lane);
  --queue.AttemptsLeft;
  const SendPackage& package = queue.Entries.front().Package;
  HttpRequest request{.Url = package.Url, .CaFile = HostDefine::Settings().CaFile, .TimeoutSeconds = kTimeoutSeconds};
  if (lane == Lane::Sprite) {
    request.MaxAnswerBytes = kMaxImageBytes;
  } else {
    request.JsonBody = package.Json;
  }
  try {
    HttpClient::Shared().Send(std::move(request), [self = Handle(this), lane](const HttpResponse& response) {
      if (self && self->kernel_) self->OnResponse_(lane, response);
    });
  } catch (const std::exception& reason) {
    const ProtocolException error(reason.what(), package, ConnectionFault::NotSent);
    ProtocolLogger::LogSendError(error);
    Fail_(lane, error);
  }
}

void ProtocolLanes::OnResponse_(Lane lane, const HttpResponse& response) {
  Queue& queue = QueueOf_(lane);
  const SendCmd& entry = queue.Entries.front();
  Callback<> deliver;
  try {
    deliver = ReadAnswer(entry, response);
  } catch (const std::exception& reason) {
    const char* stage = lane == Lane::Sprite ? " OnRecvTextureError_: " : " OnRecvError_: ";
    if (lane != Lane::NoResponse) LogError(entry.Package.Url + stage + reason.what());
    if (queue.AttemptsLeft > 0) return Attempt_(lane);
    const ProtocolException error(reason.what(), entry.Package, response.Fault);
    if (lane == Lane::NoResponse && !response.Succeeded()) ProtocolLogger::LogWebError(entry.Package, response);
    ProtocolLogger::LogRecvError(error);
    // With OnServerFailure set, a 500 ends in FailOnServer_, while a 503 or a status of 0 goes to
    // Fail_ and the connection panel.
    if (entry.OnServerFailure && IsAnsweredFailure(response.Status)) return FailOnServer_(lane);
    return Fail_(lane, error, response.Status);
  }
  Succeed_(lane, response.Body, deliver);
}

void ProtocolLanes::Succeed_(Lane lane, const std::string& body, const Callback<>& deliver) {
  const Queue& queue = QueueOf_(lane);
  if (lane == Lane::Normal) Guarded(OnBlockingRequestAnswered);
  ProtocolLogger::LogRecvPackage(queue.Entries.front().Package, lane == Lane::Sprite ? "Get Sprite." : body,
                                 SystemClock::Monotonic() - queue.SentAt);
  const SendCmd& entry = queue.Entries.front();
  if (lane != Lane::Sprite) OnAnyAnswer(entry.Package, body);
  Finish_(lane, deliver, true);
}

void ProtocolLanes::Fail_(Lane lane, const ProtocolException& error, int status) {
  if (lane == Lane::Sprite) {
    Guarded([&] { OnRequestFailed(error.Fault()); });
    return Finish_(
        lane, [&, onError = QueueOf_(lane).Entries.front().OnError] { onError(error); }, false);
  }
  KeepFailed_(lane, error, status, status != 0);
  Finish_(lane, {}, false);
}

// The caller tells the player; the call ends as answered, and nothing keeps it for the connection panel.
void ProtocolLanes::FailOnServer_(Lane lane) {
  if (lane == Lane::Normal) Guarded(OnBlockingRequestAnswered);
  // Copied, as the queue that holds the original may go while it runs.
  const Callback<> onServerFailure = QueueOf_(lane).Entries.front().OnServerFailure;
  Finish_(lane, onServerFailure, false);
}

void ProtocolLanes::KeepFailed_(Lane lane, const ProtocolException& error, int status, bool isAnswered,
                                bool isConnectionFault) {
  const Handle self(this);
  const SendCmd& entry = QueueOf_(lane).Entries.front();
  failed_.push_back({lane, entry, status, !isAnswered && NeverReachedServer(error.Fault())});
  // For a write, a 404 counts as turned down and is not reported as unheard, whereas a 500 or an
  // unusable answer is.
  if (failed_.back().IsUnheardWrite()) {
    const TimeSpan sentAt = QueueOf_(lane).SentAt;
    // An answered write is done by now. An unanswered one is given kUnsureSeconds from its
    // sending, not from its failure: sent at 100 and timed out at 115, it counts from 100.
    const TimeSpan doneBy =
        isAnswered ? SystemClock::Monotonic() : sentAt + TimeSpan::FromSeconds(UnheardWrites::kUnsureSeconds);
    unheard_->OnUnheard(entry.Path, entry.Package.Json, entry.Origin, sentAt, doneBy, isAnswered);
  }
  if (isConnectionFault) Guarded([&] { OnRequestFailed(error.Fault()); });
  if (!self || !kernel_ || entry.Kind == CallKind::Read) return;
  try {
    RunFor_(entry, [&] { entry.OnError(error); });
  } catch (const std::exception& reason) {
    LogError(entry.Package.Url + " InvokeErrorEvent Error: " + reason.what());
  }
}

void ProtocolLanes::Finish_(Lane lane, const Callback<>& callback, bool isAnswer) {
  const Handle self(this);
  // The head stays in place while its callback runs, whatever that callback sends.
  const SendCmd& entry = QueueOf_(lane).Entries.front();
  bool isKept = isAnswer && lane != Lane::Sprite;
  try {
    RunFor_(entry, callback);
  } catch (const std::exception& error) {
    isKept = false;
    // A save that failed, as in a folder removed while the game runs, was told to the player as it was thrown: it is no
    // fault of the answer's, nor of the game's.
    const bool isConnectionFault = dynamic_cast<const SaveError*>(&error) == nullptr;
    if (isConnectionFault) {
      LogError(entry.Package.Url + (lane == Lane::Sprite ? " InvokeTextureEvent" : " InvokePackageEvent") +
               " Error: " + error.what());
    } else {
      LogWarn(entry.Package.Url + " answered, and what it brought could not be kept: " + error.what());
    }
    // Kept with status 0 but as answered: a write is then neither refused nor never sent, so it
    // counts as unheard, and its OnError runs after the callback that threw.
    if (isAnswer && lane != Lane::Sprite && self && kernel_) {
      KeepFailed_(lane, ProtocolException(std::string("unusable answer: ") + error.what(), entry.Package), 0, true,
                  isConnectionFault);
    }
  }
  if (!self || !kernel_) return;  // The callback has left the scene.
  // Comes before the pop, since `entry` refers to the head.
  if (isKept) unheard_->OnAnswerKept(entry.Path, entry.Package.Json, entry.Kind);
  std::deque<SendCmd>& entries = QueueOf_(lane).Entries;
  const bool wasSentAgain = entries.front().IsSentAgain;
  entries.pop_front();
  if (!entries.empty()) SendHead_(lane);
  // A call that failed again has ended too, so it counts down as well. The due flag is cleared as
  // it is read, so the re-read runs once.
  if (wasSentAgain && --sentAgainOut_ == 0 && std::exchange(isReReadDue_, false)) unheard_->ReadAgain();
}

}  // namespace zandrel
