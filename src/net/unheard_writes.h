// What each write may have changed on the server when its answer goes unheard, and the re-read that shows it again.
//
// A feature names each write that it sends, in its module, as it adds its other lobby parts:
//
//   UnheardWrites& unheard = kernel.Get<UnheardWrites>();
//   unheard.Name<PurchaseSkinCommand>(
//       UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetPlayerHeroSkinQueueCommand>());
//   unheard.ShowAfterRead<GetPlayerHeroSkinQueueCommand>(
//       [&kernel] { kernel.Get<SkinStoreFacade>().ShowAsRead(); });
//   unheard.NameUnseen<RecordTutorialStepCommand>("a record of the steps seen, which no screen shows");
//
// The reads are steps, named by their types: each goes as a `ReadAgain<Step>` of its own, so that it takes over no
// other caller's wait. A write names only the reads that it may change. What shows a read, as the bar shows the
// balances, says so once beside that read (`ShowAfterRead`); a screen that shows reads only while it is shown observes
// them meanwhile (`Observe`), and redraws when one is read again. The callback of a naming is for what only the write's
// own screen may do, as a dialog whose offer stood on the state of before closing. A write that changes nothing the
// player is shown again says so, with why. Every write names one or the other; one that no scene names reads nothing
// again, and its loss is logged.
//
// A write whose answer went unheard is unsure until a re-read shows its effect, or until `kUnsureSeconds` after it was
// sent, when the server has done it if ever. Its effect shows when any call of its reads answers otherwise than it did
// last before the write was sent, but for its moments and what `ForgetInAnswers` leaves out: a balance that another
// write moved meanwhile, or a figure that moves by itself and is not left out, settles it early. Meanwhile the lanes
// hold back any write that the player sets going of the same call and request, or one that names any of the same reads:
// it is not sent, the player is told that the last one is still being checked, and nothing sends it later. What the
// unsure writes name is read again every `kSettleSeconds`, on a lane that blocks no touch; at a page change, what the
// screens shown then observe; at a return from a battle or the background, whatever is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/json.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "net/steps.h"

namespace zandrel {

// Reads that show what writes changed, got from the scene as the re-read starts.
class UnheardReads {
 public:
  using Appender = std::function<void(std::vector<BaseContinuouslySendQueuedCommand*>&)>;

  UnheardReads() = default;
  template <class... Steps>
  static UnheardReads Of() {
    return UnheardReads({[](std::vector<BaseContinuouslySendQueuedCommand*>& steps) {
      steps.push_back(Inject<ReadAgain<Steps>>().Get());
    }...});
  }
  // Steps at hand.
  static UnheardReads Of(const std::vector<QueuedCommandSequenceTrigger::Step>& steps);
  // What an award may have given, as the features that hold it add their reads (`UnheardWrites::AddAwardReads`): the
  // balances, the player's level, the heroes and their skins, and so on.
  static UnheardReads OfAwards();
  UnheardReads operator+(const UnheardReads& other) const;
  // The steps, each once, in the order first named.
  std::vector<BaseContinuouslySendQueuedCommand*> Resolve() const;

 private:
  explicit UnheardReads(std::vector<Appender> appenders) : appenders_(std::move(appenders)) {}
  void AppendTo_(std::vector<BaseContinuouslySendQueuedCommand*>& steps) const;

  std::vector<Appender> appenders_;
};

class UnheardWrites {
 public:
  static constexpr bool kAutoBind = true;
  // A write unsure after a re-read is read again this long after it, until a read shows its effect.
  static constexpr double kSettleSeconds = 30;
  // A server that had not done a write this long after it was sent never will: a re-read sent then settles it, whatever
  // it shows.
  static constexpr double kUnsureSeconds = 120;

  using Step = QueuedCommandSequenceTrigger::Step;

  // Each of `Writes` changes what `reads` read, and `showAgain` shows it once they are read again.
  template <class... Writes>
  void Name(UnheardReads reads, Callback<> showAgain = {}) {
    Name_({Writes::kPath...}, std::move(reads), std::move(showAgain), {});
  }
  // As above, for steps at hand.
  template <class... Writes>
  void Name(const std::vector<Step>& reads, Callback<> showAgain = {}) {
    Name<Writes...>(UnheardReads::Of(reads), std::move(showAgain));
  }
  // Each of `Writes` changes nothing that the player is shown again, for the reason that `why` gives.
  template <class... Writes>
  void NameUnseen(std::string why) {
    Name_({Writes::kPath...}, {}, {}, std::move(why));
  }
  // Each of `Writes` the server does once for the same request, however often it comes, as a receipt that it settles
  // once: the same write sent again while it is unsure goes, since its answer tells the player what the server holds.
  template <class... Writes>
  void NameDoneOnce() {
    (doneOnce_.emplace(Writes::kPath), ...);
  }
  // What of `Read`'s answers time changes of itself, as a timer's seconds left, which `forget` clears in each: the rest
  // alone tells whether a re-read shows a write's effect, or each re-read would seem to show one.
  template <class Read>
  void ForgetInAnswers(Callback<typename Read::Result&> forget) {
    kept_[std::string(Read::kPath)] = [forget = std::move(forget)](std::string_view body) {
      auto answer = FromJson<typename Read::Result>(body);
      forget(answer);
      return ToJson(answer);
    };
  }
  // Reads of what an award may give, which `UnheardReads::OfAwards` names, from the feature that holds it.
  void AddAwardReads(const UnheardReads& reads) { awardReads_ = awardReads_ + reads; }
  const UnheardReads& AwardReads() const { return awardReads_; }
  // What shows `Read` once it has been read again, whichever write named it.
  template <class Read>
  void ShowAfterRead(Callback<> show) {
    ShowAfterRead_(UnheardReads::Of<Read>(), std::move(show));
  }
  void ShowAfterRead(Step read, Callback<> show) { ShowAfterRead_(UnheardReads::Of({read}), std::move(show)); }
  // What shows any of `reads` once read again, once however many of them were read.
  void ShowAfterRead(UnheardReads reads, Callback<> show) { ShowAfterRead_(std::move(reads), std::move(show)); }
  // `redraw` shows any of `reads` once read again, until `StopObserving(owner)`: a screen's, from its showing to its
  // hiding. A re-read at a page change reads what is observed then, and what a `ShowAfterRead` shows. Without `redraw`,
  // the `ShowAfterRead` of those reads redraws the screen. Observing again with the same owner replaces what it
  // observed, as a row of pages does as it comes to rest on another.
  void Observe(const void* owner, UnheardReads reads, Callback<> redraw = {});
  void StopObserving(const void* owner);

  bool IsNamed(std::string_view path) const { return namings_.contains(path); }
  // For the check that a scene shows again what its writes read again: each read that a naming here names, whether a
  // `ShowAfterRead` here shows it, and whether its write shows a screen of its own again.
  struct NamedRead {
    std::string Write;
    const BaseContinuouslySendQueuedCommand* Read = nullptr;
    bool IsShown = false;
    bool IsWriteShown = false;
  };
  std::vector<NamedRead> NamedReads() const;
  // Every write named in any scene since the program started, for the check that each write names its reads.
  static const std::set<std::string, std::less<>>& NamedInAnyScene();

  // Whether a write of `Write`'s, or one that `cause` set going, went unheard and is not yet sure: the player has not
  // confirmed the connection panel yet, its re-read is on its way, or showed no effect yet.
  template <class Write>
  bool IsPending() const {
    return IsPending(Write::kPath);
  }
  bool IsPending(std::string_view path) const;
  bool IsPendingFrom(std::uint64_t cause) const;
  // `then` runs once the next re-read that reads what `cause`'s writes changed has shown it, settled or not: a dialog
  // whose offer stood on the state of before closes then.
  void WhenReadFrom(std::uint64_t cause, Callback<> then);
  // `then` runs at the re-read after which nothing of `cause`'s is unsure: a dialog opened again meanwhile, whose deed
  // the lanes held back, closes then.
  void WhenSureFrom(std::uint64_t cause, Callback<> then);

  // Whether the lanes hold back a write on `path` that writes `request`, set going by `cause`: one of the same call and
  // request is unsure, or one that names any of the same reads, and another cause sent it. What the same tap's flow
  // sends after its write failed, as a receipt that the server settles once sent again, goes.
  bool HoldsBack(std::string_view path, std::string_view request, std::uint64_t cause) const;

  // `listener` hears of each write that goes unheard and is to be read again, as it fails, with the cause that sent it:
  // a screen that sent it keeps it from being offered again until it is settled.
  void RegisterOnUnheard(Callback<std::uint64_t /*cause*/> listener) { onUnheard_.push_back(std::move(listener)); }

  // For the lanes: a write on `path` that wrote `request`, sent for `cause` at `sentAt`, went unheard. The server has
  // done it by `doneBy`, on the monotonic clock, if ever: when it answered, however garbled, and else `kUnsureSeconds`
  // after it was sent.
  void OnUnheard(std::string_view path, std::string_view request, std::uint64_t cause, TimeSpan sentAt,
                 TimeSpan doneBy);
  // For the lanes: a read's answer, by which a re-read tells whether a write's effect shows. `isReRead`: the re-read
  // sent it.
  void OnReadAnswered(std::string_view path, std::string_view request, std::string_view body, bool isReRead);
  // For the lanes, once the player has confirmed the connection panel: what the unheard writes changed is read again.
  void ReadAgain();
  // At the lobby's entry or a return from a battle or the background, when the re-reads due meanwhile may not have
  // gone: of what the unsettled writes name, what a screen shows now is read again.
  void ReadIfUnsettled();
  // At a page change: of what the unsettled writes name, what the screens shown now observe is read again, since they
  // were not redrawn by a re-read while they were hidden. What a `ShowAfterRead` shows was shown by every re-read, and
  // waits for the next.
  void ReadObservedIfUnsettled();
  void OnUpdate(float deltaTime) { invoker_.OnUpdate(deltaTime); }

 private:
  struct Naming {
    UnheardReads Reads;
    Callback<> ShowAgain;
    std::string WhyUnseen;  // Set for a write that changes nothing the player is shown again.
  };
  using StepPointer = BaseContinuouslySendQueuedCommand*;
  struct Unheard {
    std::string Path;
    std::string Request;  // With the path, the key that the same write is known by.
    std::uint64_t Cause = 0;
    TimeSpan SentAt;
    TimeSpan DoneBy;
    std::vector<StepPointer> Reads;
    bool IsBeingRead = false;
  };
  // An answer of a read as it was heard: the calls that a step made are known by their path and request.
  struct Heard {
    TimeSpan At;
    std::uint64_t Hash = 0;
  };
  struct Observer {
    const void* Owner = nullptr;
    UnheardReads Reads;
    Callback<> Redraw;
  };
  struct Waiter {
    std::uint64_t Cause = 0;
    Callback<> Then;
    bool UntilSure = false;  // Waits on past the re-reads that leave the cause's writes unsure.
  };
  // Which of the reads named by the unsure writes a re-read reads.
  enum class ReadScope { kAll, kShown, kObserved };

  void Name_(std::vector<std::string_view> paths, UnheardReads reads, Callback<> showAgain, std::string why);
  void ShowAfterRead_(UnheardReads read, Callback<> show) { readShows_.emplace_back(std::move(read), std::move(show)); }
  void Read_(ReadScope scope = ReadScope::kAll);
  void Shown_(TimeSpan readAt, const std::vector<StepPointer>& reads, const std::vector<const Naming*>& namings);
  std::vector<StepPointer> ReadsOf_(std::string_view path) const;
  std::uint64_t FingerprintOf_(std::string_view path, std::string_view body) const;
  // Whether what `write`'s reads answered in the re-read differs from what they answered before it was sent.
  bool ShowsEffect_(const Unheard& write) const;
  void RunWaiters_(const std::vector<std::uint64_t>& causesRead);
  void ReadWhenSettled_();

  std::map<std::string, std::shared_ptr<const Naming>, std::less<>> namings_;
  // By a read's path, its answer without what time changes of itself.
  std::map<std::string, std::function<std::string(std::string_view)>, std::less<>> kept_;
  std::vector<std::pair<UnheardReads, Callback<>>> readShows_;
  UnheardReads awardReads_;
  std::set<std::string, std::less<>> doneOnce_;
  std::vector<Observer> observers_;
  std::vector<Unheard> unheard_;
  // Every read's answers of the last `kUnsureSeconds`, and the last before them, by path and request.
  std::map<std::string, std::vector<Heard>, std::less<>> heard_;
  // What each step of the re-read on its way made its calls for, and the calls that each made.
  std::vector<StepPointer> readingSteps_;
  std::map<StepPointer, std::set<std::string>> readCalls_;
  std::vector<Waiter> waiters_;
  std::vector<Callback<std::uint64_t>> onUnheard_;
  QueuedCommandSequenceTrigger chain_;
  bool isReading_ = false;
  bool isReadQueued_ = false;          // Asked again while a re-read was on its way.
  bool isObservedReadQueued_ = false;  // A page changed while a re-read was on its way.
  EventInvoker invoker_;
};

}  // namespace zandrel
