#include "net/unheard_writes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/cause.h"
#include "engine/base/log.h"
#include "net/lanes.h"

namespace zandrel {
namespace {

std::set<std::string, std::less<>>& EveryNamed() {
  static std::set<std::string, std::less<>> named;
  return named;
}

}  // namespace

UnheardReads UnheardReads::Of(const std::vector<QueuedCommandSequenceTrigger::Step>& steps) {
  std::vector<Appender> appenders;
  for (const QueuedCommandSequenceTrigger::Step& step : steps) {
    appenders.push_back([step](std::vector<BaseContinuouslySendQueuedCommand*>& all) { all.push_back(step.Pointer); });
  }
  return UnheardReads(std::move(appenders));
}

UnheardReads UnheardReads::OfAwards() {
  return UnheardReads({[](std::vector<BaseContinuouslySendQueuedCommand*>& steps) {
    Inject<UnheardWrites>()->AwardReads().AppendTo_(steps);
  }});
}

UnheardReads UnheardReads::operator+(const UnheardReads& other) const {
  std::vector<Appender> appenders = appenders_;
  appenders.insert(appenders.end(), other.appenders_.begin(), other.appenders_.end());
  return UnheardReads(std::move(appenders));
}

void UnheardReads::AppendTo_(std::vector<BaseContinuouslySendQueuedCommand*>& steps) const {
  for (const Appender& append : appenders_) append(steps);
}

std::vector<BaseContinuouslySendQueuedCommand*> UnheardReads::Resolve() const {
  std::vector<BaseContinuouslySendQueuedCommand*> all;
  AppendTo_(all);
  std::vector<BaseContinuouslySendQueuedCommand*> steps;
  for (BaseContinuouslySendQueuedCommand* step : all) {
    if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
  }
  return steps;
}

const std::set<std::string, std::less<>>& UnheardWrites::NamedInAnyScene() { return EveryNamed(); }

void UnheardWrites::Name_(std::vector<std::string_view> paths, UnheardReads reads, Callback<> showAgain,
                          std::string why) {
  const auto naming = std::make_shared<const Naming>(Naming{std::move(reads), std::move(showAgain), std::move(why)});
  for (const std::string_view path : paths) {
    // One naming for each write, or the later would silently replace what the earlier's feature shows.
    if (namings_.contains(path)) LogError(std::string(path) + " is named twice");
    namings_[std::string(path)] = naming;
    EveryNamed().emplace(path);
  }
}

std::vector<UnheardWrites::NamedRead> UnheardWrites::NamedReads() const {
  std::set<const BaseContinuouslySendQueuedCommand*> shown;
  for (const auto& [reads, show] : readShows_) {
    for (const BaseContinuouslySendQueuedCommand* read : reads.Resolve()) shown.insert(read);
  }
  std::vector<NamedRead> named;
  for (const auto& [path, naming] : namings_) {
    for (const BaseContinuouslySendQueuedCommand* read : naming->Reads.Resolve()) {
      named.push_back({path, read, shown.contains(read), static_cast<bool>(naming->ShowAgain)});
    }
  }
  return named;
}

void UnheardWrites::WritesFrom_(std::string_view path, std::function<UnheardKeys(std::string_view)> keysOf) {
  if (keysOf_.contains(path)) LogError(std::string(path) + " names its entities twice");
  keysOf_[std::string(path)] = std::move(keysOf);
}

void UnheardWrites::Entity(std::string family, std::function<std::string(std::string_view id)> shown,
                           UnheardReads reads) {
  if (families_.contains(family)) LogError(family + " is declared twice");
  families_[std::move(family)] = {std::move(shown), std::move(reads)};
}

const UnheardWrites::EntityFamily* UnheardWrites::FamilyOf_(std::string_view key) const {
  const auto found = families_.find(key.substr(0, key.find('/')));
  return found == families_.end() ? nullptr : &found->second;
}

bool UnheardWrites::IsEntity(std::string_view key) const { return FamilyOf_(key) != nullptr; }

bool UnheardWrites::IsUnseen(std::string_view path) const {
  const auto found = namings_.find(path);
  return found != namings_.end() && !found->second->WhyUnseen.empty();
}

std::string UnheardWrites::ValueOf_(std::string_view key) const {
  const EntityFamily* family = FamilyOf_(key);
  if (!family) return {};
  const std::size_t slash = key.find('/');
  return family->Shown(slash == std::string_view::npos ? std::string_view() : key.substr(slash + 1));
}

UnheardKeys UnheardWrites::KeysOf(std::string_view path, std::string_view request) const {
  const auto found = keysOf_.find(path);
  if (found == keysOf_.end()) return {};
  try {
    return found->second(request);
  } catch (const JsonError& error) {
    LogError(std::string(path) + "'s request tells no entities: " + error.what());
    return {};
  }
}

std::vector<std::pair<std::string, std::string>> UnheardWrites::ShownOf_(std::string_view path,
                                                                         std::string_view request) const {
  std::vector<std::pair<std::string, std::string>> shown;
  for (std::string& key : KeysOf(path, request)) {
    if (!IsEntity(key)) {
      LogError(std::string(path) + " writes " + key + ", which no feature declares");
      continue;
    }
    std::string value = ValueOf_(key);
    shown.emplace_back(std::move(key), std::move(value));
  }
  return shown;
}

bool UnheardWrites::IsPending(std::string_view path) const {
  return std::ranges::any_of(unheard_, [&](const Unheard& write) { return write.Path == path && IsUnsure_(write); });
}

bool UnheardWrites::IsPendingFrom(std::uint64_t cause) const {
  return cause != Cause::kNone &&
         std::ranges::any_of(unheard_, [&](const Unheard& write) { return write.Cause == cause && IsUnsure_(write); });
}

void UnheardWrites::WhenReadFrom(std::uint64_t cause, Callback<> then) { waiters_.push_back({cause, std::move(then)}); }

void UnheardWrites::WhenSureFrom(std::uint64_t cause, Callback<> then) {
  waiters_.push_back({cause, std::move(then), true});
}

void UnheardWrites::RunWaiters_(const std::vector<std::uint64_t>& causesRead) {
  for (std::size_t index = 0; index < waiters_.size();) {
    const Waiter& waiter = waiters_[index];
    if (std::ranges::find(causesRead, waiter.Cause) == causesRead.end() ||
        (waiter.UntilSure && IsPendingFrom(waiter.Cause))) {
      ++index;
      continue;
    }
    const Callback<> then = std::move(waiters_[index].Then);
    waiters_.erase(waiters_.begin() + static_cast<std::ptrdiff_t>(index));
    then();
  }
}

void UnheardWrites::OnUnheard(std::string_view path, std::string_view request, std::uint64_t cause, TimeSpan sentAt,
                              TimeSpan doneBy, bool isAnswered) {
  const auto found = namings_.find(path);
  if (found == namings_.end()) {
    LogWarn(std::string(path) + " went unheard, and names no reads that show what it may have changed");
    return;
  }
  if (!found->second->WhyUnseen.empty()) return;
  Unheard write{.Path = std::string(path),
                .Request = std::string(request),
                .Cause = cause,
                .SentAt = sentAt,
                .DoneBy = doneBy,
                .IsAnswered = isAnswered};
  // What the naming reads again is all that its re-reads read: an entity's own read that it doesn't name, as a store's
  // slot, settles it once a screen reads it.
  for (auto& [key, value] : ShownOf_(path, request)) {
    NotedEntity noted{.Key = std::move(key), .Value = std::move(value)};
    for (const StepPointer read : FamilyOf_(noted.Key)->Reads.Resolve()) noted.ReadPaths.emplace(read->CallPath());
    write.Entities.push_back(std::move(noted));
  }
  write.Reads = found->second->Reads.Resolve();
  unheard_.push_back(std::move(write));
  for (const Callback<std::uint64_t>& listener : std::vector(onUnheard_)) listener(cause);
}

std::optional<TimeSpan> UnheardWrites::HoldsBack(std::string_view path, std::string_view request,
                                                 std::uint64_t cause) const {
  if (unheard_.empty()) return std::nullopt;
  const UnheardKeys keys = KeysOf(path, request);
  std::optional<TimeSpan> sureBy;
  for (const Unheard& write : unheard_) {
    // One whose effect a read showed holds on until a re-read has shown the screens that it names.
    if (write.Cause == cause) continue;
    const bool isSameCall = write.Path == path && (request.empty() || write.Request == request);
    const bool isHeld =
        isSameCall ? !doneOnce_.contains(path) : std::ranges::any_of(write.Entities, [&](const NotedEntity& noted) {
          return std::ranges::find(keys, noted.Key) != keys.end();
        });
    if (isHeld) sureBy = std::max(sureBy.value_or(write.DoneBy), write.DoneBy);
  }
  return sureBy;
}

void UnheardWrites::OnAnswerKept(std::string_view path, std::string_view request, CallKind kind) {
  // A read that no re-read sent showed it: sure at once. It stays, holding what writes the same, until the next
  // re-read, which the connection panel's confirmation or the clock sends, has shown what it names, as the bar that it
  // changed too: a screen that stood on the state of before is offered no more till then.
  if (Note_(path, request, kind) && !isReading_) SettleShown_();
}

bool UnheardWrites::Note_(std::string_view path, std::string_view request, CallKind kind) {
  bool isAnyShown = false;
  for (Unheard& write : unheard_) {
    if (write.IsEffectShown) continue;
    if (kind == CallKind::Write && write.Path == path && write.Request == request && doneOnce_.contains(path)) {
      write.IsEffectShown = isAnyShown = true;
      continue;
    }
    for (NotedEntity& noted : write.Entities) {
      std::string now = ValueOf_(noted.Key);
      if (now == noted.Value) continue;
      if (kind == CallKind::Read && noted.ReadPaths.contains(path)) {
        write.IsEffectShown = isAnyShown = true;
        break;
      }
      // Moved by what is not the server's own telling of it, as a write answered since: the player is shown that.
      noted.Value = std::move(now);
    }
  }
  return isAnyShown;
}

void UnheardWrites::SettleShown_() {
  std::vector<std::uint64_t> causes;
  for (const Unheard& write : unheard_) {
    if (write.IsEffectShown) causes.push_back(write.Cause);
  }
  RunWaiters_(causes);
}

void UnheardWrites::Observe(const void* owner, UnheardReads reads, Callback<> redraw) {
  StopObserving(owner);
  observers_.push_back({owner, std::move(reads), std::move(redraw)});
}

void UnheardWrites::StopObserving(const void* owner) {
  std::erase_if(observers_, [owner](const Observer& observer) { return observer.Owner == owner; });
}

void UnheardWrites::ReadAgain() {
  if (unheard_.empty()) return;
  if (isReading_) {
    isReadQueued_ = true;
    return;
  }
  Read_();
}

void UnheardWrites::ReadIfUnsettled() {
  if (!isReading_ && (!unheard_.empty() || !leftToRead_.empty())) Read_(ReadScope::kShown);
}

void UnheardWrites::ReadObservedIfUnsettled() {
  if (unheard_.empty() && leftToRead_.empty()) return;
  if (isReading_) {
    isObservedReadQueued_ = true;
    return;
  }
  Read_(ReadScope::kObserved);
}

// Each read that the unheard writes name goes once, in the order first named, off the touch's lane, and each screen
// shows again once. Short of them all, only what `scope` picks is read: a write's other reads wait for the next re-read
// of them all. A page change or a return reads too what a write settled by its time alone left to be read then.
void UnheardWrites::Read_(ReadScope scope) {
  std::vector<StepPointer> reads;
  for (const Unheard& write : unheard_) {
    for (const StepPointer read : write.Reads) {
      if (std::ranges::find(reads, read) == reads.end()) reads.push_back(read);
    }
  }
  if (scope != ReadScope::kAll) {
    UnheardReads shown;
    if (scope == ReadScope::kShown) {
      for (const auto& [read, show] : readShows_) shown = shown + read;
    }
    for (const Observer& observer : observers_) shown = shown + observer.Reads;
    const std::vector<StepPointer> shownReads = shown.Resolve();
    std::erase_if(reads, [&](StepPointer read) { return std::ranges::find(shownReads, read) == shownReads.end(); });
    for (LeftToRead& left : leftToRead_) {
      bool& isDue = scope == ReadScope::kObserved ? left.AtPageChange : left.AtReturn;
      if (std::exchange(isDue, false) && std::ranges::find(reads, left.Read) == reads.end()) reads.push_back(left.Read);
    }
    std::erase_if(leftToRead_, [](const LeftToRead& left) { return !left.AtPageChange && !left.AtReturn; });
    if (reads.empty()) return;
  }
  std::vector<const Naming*> namings;
  for (Unheard& write : unheard_) {
    // A write is read again when any of its reads is; one that names none, by every re-read.
    write.IsBeingRead = write.Reads.empty() || std::ranges::any_of(write.Reads, [&](StepPointer read) {
                          return std::ranges::find(reads, read) != reads.end();
                        });
    const Naming* naming = namings_.at(write.Path).get();
    if (write.IsBeingRead && std::ranges::find(namings, naming) == namings.end()) namings.push_back(naming);
  }
  isReading_ = true;
  invoker_.CancelInvoke(this, &UnheardWrites::ReadWhenSettled_);
  const TimeSpan readAt = SystemClock::Monotonic();
  const auto shown = [this, readAt, reads, namings] { Shown_(readAt, reads, namings); };
  if (reads.empty()) return shown();
  Inject<ProtocolLanes>()->RunOffTouch([&] { chain_.Run({reads.begin(), reads.end()}, shown); });
}

void UnheardWrites::Shown_(TimeSpan readAt, const std::vector<StepPointer>& reads,
                           const std::vector<const Naming*>& namings) {
  isReading_ = false;
  // The last read's answer is kept as the chain ends, before the lanes hear that it was: noted now, as the others were.
  if (!reads.empty()) Note_(reads.back()->CallPath(), {}, CallKind::Read);
  std::vector<std::uint64_t> causesRead;
  for (const Unheard& write : unheard_) {
    if (write.IsBeingRead) causesRead.push_back(write.Cause);
  }
  // Settled: the server's state of it shows, since a read showed its effect or the re-read came once the server had
  // done it. One settled by its time alone leaves its reads to the next page change and return, for a server later
  // still.
  for (const Unheard& write : unheard_) {
    if (write.IsEffectShown && !write.IsBeingRead) causesRead.push_back(write.Cause);
    if (write.IsEffectShown || !write.IsBeingRead || readAt < write.DoneBy || write.IsAnswered) continue;
    for (const StepPointer read : write.Reads) {
      std::erase_if(leftToRead_, [read](const LeftToRead& left) { return left.Read == read; });
      leftToRead_.push_back({read});
    }
  }
  std::erase_if(unheard_, [&](const Unheard& write) {
    return write.IsEffectShown || (write.IsBeingRead && readAt >= write.DoneBy);
  });
  for (Unheard& write : unheard_) write.IsBeingRead = false;
  const auto isRead = [&](StepPointer step) { return std::ranges::find(reads, step) != reads.end(); };
  for (const auto& [shown, show] : readShows_) {
    if (std::ranges::any_of(shown.Resolve(), isRead)) show();
  }
  for (const Observer& observer : std::vector(observers_)) {
    if (observer.Redraw && std::ranges::any_of(observer.Reads.Resolve(), isRead)) observer.Redraw();
  }
  for (const Naming* naming : namings) naming->ShowAgain();
  RunWaiters_(causesRead);
  const bool isObservedReadQueued = std::exchange(isObservedReadQueued_, false);
  if (std::exchange(isReadQueued_, false)) return ReadAgain();
  if (unheard_.empty()) return;
  // What is still unsure is read again every `kSettleSeconds` from its sending, and once the server can no longer do
  // it.
  const TimeSpan now = SystemClock::Monotonic();
  TimeSpan due = now + TimeSpan::FromSeconds(kSettleSeconds);
  for (const Unheard& write : unheard_) {
    const double sent = (now - write.SentAt).TotalSeconds();
    const TimeSpan next =
        write.SentAt + TimeSpan::FromSeconds((std::floor(sent / kSettleSeconds) + 1) * kSettleSeconds);
    due = std::min({due, next, write.DoneBy});
  }
  const double wait = (due - now).TotalSeconds();
  invoker_.Invoke(this, &UnheardWrites::ReadWhenSettled_, static_cast<float>(std::max(wait, 0.0)));
  // A page changed while the re-read was on its way: what the screens shown now observe may not have been read.
  if (isObservedReadQueued) Read_(ReadScope::kObserved);
}

void UnheardWrites::ReadWhenSettled_() {
  if (isReading_) return;
  if (!unheard_.empty()) Read_();
}

}  // namespace zandrel
