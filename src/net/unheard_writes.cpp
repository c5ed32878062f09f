#include "net/unheard_writes.h"

#include <algorithm>
#include <utility>

#include "engine/base/cause.h"
#include "engine/base/log.h"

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

bool UnheardWrites::IsPending(std::string_view path) const {
  return std::ranges::any_of(unheard_, [&](const Unheard& write) { return write.Path == path; });
}

bool UnheardWrites::IsPendingFrom(std::uint64_t cause) const {
  return cause != Cause::kNone &&
         std::ranges::any_of(unheard_, [&](const Unheard& write) { return write.Cause == cause; });
}

void UnheardWrites::WhenSettled(std::string_view path, Callback<> then) {
  Wait_([this, path = std::string(path)] { return IsPending(path); }, std::move(then));
}

void UnheardWrites::WhenSettledFrom(std::uint64_t cause, Callback<> then) {
  Wait_([this, cause] { return IsPendingFrom(cause); }, std::move(then));
}

void UnheardWrites::WhenReadFrom(std::uint64_t cause, Callback<> then) {
  waiters_.push_back(
      {[cause](const std::vector<std::uint64_t>& read) { return std::ranges::find(read, cause) != read.end(); },
       std::move(then)});
}

void UnheardWrites::Wait_(std::function<bool()> isPending, Callback<> then) {
  if (!isPending()) return then();
  waiters_.push_back({[isPending = std::move(isPending)](const auto&) { return !isPending(); }, std::move(then)});
}

void UnheardWrites::RunWaiters_(const std::vector<std::uint64_t>& causesRead) {
  for (std::size_t index = 0; index < waiters_.size();) {
    if (!waiters_[index].IsDone(causesRead)) {
      ++index;
      continue;
    }
    const Callback<> then = std::move(waiters_[index].Then);
    waiters_.erase(waiters_.begin() + static_cast<std::ptrdiff_t>(index));
    then();
  }
}

void UnheardWrites::OnUnheard(std::string_view path, std::uint64_t cause, TimeSpan doneBy) {
  const auto found = namings_.find(path);
  if (found == namings_.end()) {
    LogWarn(std::string(path) + " went unheard, and names no reads that show what it may have changed");
    return;
  }
  if (!found->second->WhyUnseen.empty()) return;
  unheard_.push_back({std::string(path), cause, doneBy});
  for (const Callback<std::uint64_t>& listener : std::vector(onUnheard_)) listener(cause);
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
  if (!isReading_ && !unheard_.empty()) Read_();
}

// Each read that the unheard writes name goes once, in the order first named, and each screen shows again once.
void UnheardWrites::Read_() {
  UnheardReads named;
  std::vector<const Naming*> namings;
  for (Unheard& write : unheard_) {
    write.IsBeingRead = true;
    const Naming* naming = namings_.at(write.Path).get();
    if (std::ranges::find(namings, naming) != namings.end()) continue;
    namings.push_back(naming);
    named = named + naming->Reads;
  }
  const std::vector<BaseContinuouslySendQueuedCommand*> reads = named.Resolve();
  isReading_ = true;
  invoker_.CancelInvoke(this, &UnheardWrites::ReadWhenSettled_);
  const TimeSpan readAt = SystemClock::Monotonic();
  const auto shown = [this, readAt, reads, namings] { Shown_(readAt, reads, namings); };
  if (reads.empty()) return shown();
  chain_.Run({reads.begin(), reads.end()}, shown);
}

void UnheardWrites::Shown_(TimeSpan readAt, const std::vector<BaseContinuouslySendQueuedCommand*>& reads,
                           const std::vector<const Naming*>& namings) {
  isReading_ = false;
  std::vector<std::uint64_t> causesRead;
  for (const Unheard& write : unheard_) {
    if (write.IsBeingRead) causesRead.push_back(write.Cause);
  }
  std::erase_if(unheard_, [&](const Unheard& write) { return write.IsBeingRead && readAt >= write.DoneBy; });
  for (Unheard& write : unheard_) write.IsBeingRead = false;
  for (const auto& [shown, show] : readShows_) {
    const auto isRead = [&](BaseContinuouslySendQueuedCommand* step) {
      return std::ranges::find(reads, step) != reads.end();
    };
    if (std::ranges::any_of(shown.Resolve(), isRead)) show();
  }
  for (const Naming* naming : namings) naming->ShowAgain();
  RunWaiters_(causesRead);
  if (std::exchange(isReadQueued_, false)) return ReadAgain();
  if (unheard_.empty()) return;
  // What came too soon is read again once it can no longer come before the server has done the write.
  TimeSpan due = unheard_.front().DoneBy;
  for (const Unheard& write : unheard_) due = std::min(due, write.DoneBy);
  const double wait = (due - SystemClock::Monotonic()).TotalSeconds();
  invoker_.Invoke(this, &UnheardWrites::ReadWhenSettled_, static_cast<float>(std::max(wait, 0.0)));
}

void UnheardWrites::ReadWhenSettled_() { ReadIfUnsettled(); }

}  // namespace zandrel
