// What each write may have changed on the server when its answer goes unheard, and the re-read that shows it again.
//
// A feature names each write that it sends, in its module, as it adds its other lobby parts:
//
//   UnheardWrites& unheard = kernel.Get<UnheardWrites>();
//   unheard.Entity("skin", [&](std::string_view id) { return ToJson(skins.IsOwned(ParseInt(id))); },
//                  UnheardReads::Of<GetPlayerHeroSkinQueueCommand>());
//   unheard.Name<PurchaseSkinCommand>(
//       UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetPlayerHeroSkinQueueCommand>());
//   unheard.WritesFrom<PurchaseSkinCommand>([](const PurchaseSkinPackage& request) {
//     return UnheardKeys{"skin/" + std::to_string(request.SkinID)};
//   });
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
// Each write that names reads also says which entities it writes (`Writes`, `WritesFrom`): the quest at its index, the
// pass's level, the deck chosen, the balance that it spends. An entity is a key, "family/id", whose value its feature
// reads from its own model, as the player was last shown it (`Entity`): what every answered write and every read
// already keeps there. As a write is sent, the values of its entities are noted; a write answered since, or a read that
// is not the entity's own, moves what the player is shown of it and notes it again, so that neither settles it.
//
// A write whose answer went unheard is unsure until one of its entities' own reads, read again, leaves its value
// otherwise than noted: that is its effect. Or until `kUnsureSeconds` after it was sent, when the server has done it if
// ever; what it names is then read once more at the next page change and at the next return, for a server later than
// that. A write that never reached the server, as one refused at the certificate or at the connection
// (`NeverReachedServer`), is not unsure. Meanwhile the lanes hold back any write that the player sets going of the same
// call and request, or one that writes any of the same entities: it is not sent, the player is told that the last
// action may have gone through or been turned down, and how long at most it is checked; nothing sends it later. What
// the unsure writes name is read again every `kSettleSeconds`, on a lane that blocks no touch; at a page change, what
// the screens shown then observe; at a return from a battle or the background, whatever is shown.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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

// The keys of the entities that a write writes: "family/id", or a family alone where it is one entity.
using UnheardKeys = std::vector<std::string>;

// An entity's value that is the element of `list` whose `id` is `idText`, as JSON: "" where none is.
template <class T>
std::string JsonOfElement(const std::vector<T>& list, int T::*id, std::string_view idText) {
  const int wanted = std::atoi(std::string(idText).c_str());
  for (const T& element : list) {
    if (element.*id == wanted) return ToJson(element);
  }
  return {};
}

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

  // The entities of `family`: `shown` gives the value of the one whose key is `family` and "/" and its id, from the
  // feature's model as the player was last shown it, and `reads` read it again from the server. A family that is one
  // entity is given "" for its id.
  void Entity(std::string family, std::function<std::string(std::string_view id)> shown, UnheardReads reads);
  // The entities of `family` that no read of the game's shows, as a gift card's code spent: a write of one holds the
  // writes of the same while it is unsure, and is sure once its time is up.
  void EntityUnread(std::string family) {
    Entity(std::move(family), [](std::string_view) { return std::string(); }, {});
  }
  // The entity `family` as the whole of the last answer that `Model` keeps (`ProtocolModel`), which `Reads` read again.
  template <class Model, class... Reads>
  void EntityOfModel(std::string family) {
    Entity(
        std::move(family), [](std::string_view) { return ToJson(Inject<Model>()->GetPackage()); },
        UnheardReads::Of<Reads...>());
  }
  // Each of `Calls` writes the entities that `keys` name, whatever its request.
  template <class... Calls>
  void Writes(UnheardKeys keys) {
    (WritesFrom_(Calls::kPath, [keys](std::string_view) { return keys; }), ...);
  }
  // `Call` writes the entities that `keysOf` names from its request: the quest at its index, the balance of the
  // currency that its goods cost.
  template <class Call>
  void WritesFrom(std::function<UnheardKeys(const typename Call::Request&)> keysOf) {
    WritesFrom_(Call::kPath, [keysOf = std::move(keysOf)](std::string_view request) {
      return keysOf(FromJson<typename Call::Request>(request.empty() ? std::string_view("{}") : request));
    });
  }

  // Each of `Calls` writes what `keysOf`, called with its own request, names: the edits of a deck name their deck.
  template <class... Calls, class KeysOf>
  void WritesFromEach(const KeysOf& keysOf) {
    (WritesFrom<Calls>(keysOf), ...);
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
  // For the check that each write that names reads writes entities that some feature declares: the keys that a write on
  // `path` of `request` writes ("" for a request of the presets), and whether a key's family is declared.
  UnheardKeys KeysOf(std::string_view path, std::string_view request) const;
  bool IsEntity(std::string_view key) const;
  bool IsUnseen(std::string_view path) const;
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
  // request is unsure, or one that writes any of the same entities, and another cause sent it. If so, by when at most
  // the writes that hold it are sure, on the monotonic clock. What the same tap's flow sends after its write failed, as
  // a receipt that the server settles once sent again, goes. An empty `request`, of a write asked of before it is made,
  // is held by an unsure one of the same call too.
  std::optional<TimeSpan> HoldsBack(std::string_view path, std::string_view request, std::uint64_t cause) const;

  // `listener` hears of each write that goes unheard and is to be read again, as it fails, with the cause that sent it:
  // a screen that sent it keeps it from being offered again until it is settled.
  void RegisterOnUnheard(Callback<std::uint64_t /*cause*/> listener) { onUnheard_.push_back(std::move(listener)); }

  // For the lanes: a write on `path` that wrote `request`, sent for `cause` at `sentAt`, went unheard. The server has
  // done it by `doneBy`, on the monotonic clock, if ever: when it answered, however garbled (`isAnswered`), and else
  // `kUnsureSeconds` after it was sent. Its entities are noted as the player is shown them now: one of its lane's
  // reads could not have shown its effect while it was on its way, and what moved them meanwhile is not told apart from
  // it, so that it waits rather than settles.
  void OnUnheard(std::string_view path, std::string_view request, std::uint64_t cause, TimeSpan sentAt, TimeSpan doneBy,
                 bool isAnswered);
  // For the lanes, once the callback of a call's answer has kept what it brought: a read of an unsure write's entity
  // shows its effect if the value differs from what was noted; any other call's answer moved what the player is shown,
  // which is noted again. The same done-once write answered shows what the server holds.
  void OnAnswerKept(std::string_view path, std::string_view request, CallKind kind);
  // For the lanes, once the player has confirmed the connection panel: what the unheard writes changed is read again.
  void ReadAgain();
  // At the lobby's entry or a return from a battle or the background, when the re-reads due meanwhile may not have
  // gone: of what the unsettled writes name, what a screen shows now is read again, and what a write settled by its
  // time left to be read.
  void ReadIfUnsettled();
  // At a page change: of what the unsettled writes name, what the screens shown now observe is read again, since they
  // were not redrawn by a re-read while they were hidden, and what a write settled by its time left to be read. What a
  // `ShowAfterRead` shows was shown by every re-read, and waits for the next.
  void ReadObservedIfUnsettled();
  void OnUpdate(float deltaTime) { invoker_.OnUpdate(deltaTime); }

 private:
  struct Naming {
    UnheardReads Reads;
    Callback<> ShowAgain;
    std::string WhyUnseen;  // Set for a write that changes nothing the player is shown again.
  };
  struct EntityFamily {
    std::function<std::string(std::string_view)> Shown;
    UnheardReads Reads;
  };
  using StepPointer = BaseContinuouslySendQueuedCommand*;
  struct NotedEntity {
    std::string Key;
    std::string Value;
    std::set<std::string, std::less<>> ReadPaths;  // Of the entity's own reads.
  };
  struct Unheard {
    std::string Path;
    std::string Request;  // With the path, the key that the same write is known by.
    std::uint64_t Cause = 0;
    TimeSpan SentAt;
    TimeSpan DoneBy;
    bool IsAnswered = false;
    std::vector<StepPointer> Reads;  // The naming's.
    std::vector<NotedEntity> Entities;
    bool IsBeingRead = false;
    bool IsEffectShown = false;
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
  // A read of a write settled by its time alone, which waits for the next page change and the next return.
  struct LeftToRead {
    StepPointer Read = nullptr;
    bool AtPageChange = true;
    bool AtReturn = true;
  };
  // Which of the reads named by the unsure writes a re-read reads.
  enum class ReadScope { kAll, kShown, kObserved };

  void Name_(std::vector<std::string_view> paths, UnheardReads reads, Callback<> showAgain, std::string why);
  void WritesFrom_(std::string_view path, std::function<UnheardKeys(std::string_view)> keysOf);
  void ShowAfterRead_(UnheardReads read, Callback<> show) { readShows_.emplace_back(std::move(read), std::move(show)); }
  const EntityFamily* FamilyOf_(std::string_view key) const;
  std::string ValueOf_(std::string_view key) const;
  // A write's entities as the player is shown them now.
  std::vector<std::pair<std::string, std::string>> ShownOf_(std::string_view path, std::string_view request) const;
  bool IsUnsure_(const Unheard& write) const { return !write.IsEffectShown; }
  void Read_(ReadScope scope = ReadScope::kAll);
  void Shown_(TimeSpan readAt, const std::vector<StepPointer>& reads, const std::vector<const Naming*>& namings);
  // Notes a call's answer, kept: whether it showed the effect of an unsure write.
  bool Note_(std::string_view path, std::string_view request, CallKind kind);
  void SettleShown_();
  void RunWaiters_(const std::vector<std::uint64_t>& causesRead);
  void ReadWhenSettled_();

  std::map<std::string, std::shared_ptr<const Naming>, std::less<>> namings_;
  std::map<std::string, std::function<UnheardKeys(std::string_view)>, std::less<>> keysOf_;
  std::map<std::string, EntityFamily, std::less<>> families_;
  std::vector<std::pair<UnheardReads, Callback<>>> readShows_;
  UnheardReads awardReads_;
  std::set<std::string, std::less<>> doneOnce_;
  std::vector<Observer> observers_;
  std::vector<Unheard> unheard_;
  std::vector<LeftToRead> leftToRead_;
  std::vector<Waiter> waiters_;
  std::vector<Callback<std::uint64_t>> onUnheard_;
  QueuedCommandSequenceTrigger chain_;
  bool isReading_ = false;
  bool isReadQueued_ = false;          // Asked again while a re-read was on its way.
  bool isObservedReadQueued_ = false;  // A page changed while a re-read was on its way.
  EventInvoker invoker_;
};

}  // namespace zandrel
