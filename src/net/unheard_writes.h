// What each write may have changed on the server when its answer goes unheard, and the re-read that shows it again.
//
// A feature names each write that it sends, in its module, as it adds its other lobby parts:
//
//   UnheardWrites& unheard = kernel.Get<UnheardWrites>();
//   unheard.Name<PurchaseSkinCommand>(UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetPlayerHeroSkinQueueCommand>(),
//                                     [&kernel] { kernel.Get<SkinStoreFacade>().ShowAsRead(); });
//   unheard.NameUnseen<RecordTutorialStepCommand>("a record of the steps seen, which no screen shows");
//
// The reads are steps, named by their types: each goes as a `ReadAgain<Step>` of its own, so that it takes over no
// other caller's wait. The callback shows the feature's screens again once they are read, a dialog whose offer stood on
// the state of before closing. What shows a read that many writes name, as the bar shows the balances, is said once
// beside that read (`ShowAfterRead`). A write that changes nothing the player is shown again says so, with why. Every
// write names one or the other; one that no scene names reads nothing again, and its loss is logged.
//
// A screen whose write went unheard offers it again only once the server's state of it is shown: it asks `IsPending`,
// and hears through `WhenSettled` once that state is read, and then shows what it read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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
  // A re-read sent this long after its write shows what that write did: a server that had not done it by then never
  // will. One sent sooner may come before the write is done, so the write stays unsettled, and is read again then.
  static constexpr double kSettleSeconds = 30;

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

  // Whether a write of `Write`'s, or one that `cause` set going, went unheard and what the server holds of it is not
  // yet shown: the player has not confirmed the connection panel yet, its re-read is on its way, or came too soon.
  template <class Write>
  bool IsPending() const {
    return IsPending(Write::kPath);
  }
  bool IsPending(std::string_view path) const;
  bool IsPendingFrom(std::uint64_t cause) const;
  // `then` runs once nothing of `Write`'s, or of `cause`'s, is pending: after the re-read that shows it, or at once.
  template <class Write>
  void WhenSettled(Callback<> then) {
    WhenSettled(Write::kPath, std::move(then));
  }
  void WhenSettled(std::string_view path, Callback<> then);
  void WhenSettledFrom(std::uint64_t cause, Callback<> then);
  // `then` runs once the next re-read that reads what `cause`'s writes changed has shown it, settled or not: a dialog
  // whose offer stood on the state of before closes then.
  void WhenReadFrom(std::uint64_t cause, Callback<> then);

  // `listener` hears of each write that goes unheard and is to be read again, as it fails, with the cause that sent it:
  // a screen that sent it keeps it from being offered again until it is settled.
  void RegisterOnUnheard(Callback<std::uint64_t /*cause*/> listener) { onUnheard_.push_back(std::move(listener)); }

  // For the lanes: a write on `path`, sent for `cause`, went unheard. The server has done it by `doneBy`, on the
  // monotonic clock, if ever: when it answered, however garbled, and else `kSettleSeconds` after it was sent.
  void OnUnheard(std::string_view path, std::uint64_t cause, TimeSpan doneBy);
  // For the lanes, once the player has confirmed the connection panel: what the unheard writes changed is read again.
  void ReadAgain();
  // At a new screen, the lobby's entry or a return from the background: the writes that are still unsettled are read
  // again, so that the server's state shows there at the latest.
  void ReadIfUnsettled();
  void OnUpdate(float deltaTime) { invoker_.OnUpdate(deltaTime); }

 private:
  struct Naming {
    UnheardReads Reads;
    Callback<> ShowAgain;
    std::string WhyUnseen;  // Set for a write that changes nothing the player is shown again.
  };
  struct Unheard {
    std::string Path;
    std::uint64_t Cause = 0;
    TimeSpan DoneBy;
    bool IsBeingRead = false;
  };
  struct Waiter {
    std::function<bool(const std::vector<std::uint64_t>& /*causesRead*/)> IsDone;
    Callback<> Then;
  };

  void Name_(std::vector<std::string_view> paths, UnheardReads reads, Callback<> showAgain, std::string why);
  void ShowAfterRead_(UnheardReads read, Callback<> show) { readShows_.emplace_back(std::move(read), std::move(show)); }
  void Read_();
  void Shown_(TimeSpan readAt, const std::vector<BaseContinuouslySendQueuedCommand*>& reads,
              const std::vector<const Naming*>& namings);
  void Wait_(std::function<bool()> isPending, Callback<> then);
  void RunWaiters_(const std::vector<std::uint64_t>& causesRead);
  void ReadWhenSettled_();

  std::map<std::string, std::shared_ptr<const Naming>, std::less<>> namings_;
  std::vector<std::pair<UnheardReads, Callback<>>> readShows_;
  UnheardReads awardReads_;
  std::vector<Unheard> unheard_;
  std::vector<Waiter> waiters_;
  std::vector<Callback<std::uint64_t>> onUnheard_;
  QueuedCommandSequenceTrigger chain_;
  bool isReading_ = false;
  bool isReadQueued_ = false;  // Asked again while a re-read was on its way.
  EventInvoker invoker_;
};

}  // namespace zandrel
