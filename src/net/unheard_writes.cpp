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

std::string CallKey(std::string_view path, std::string_view request) {
  std::string key(path);
  key += '\n';
  key += request;
  return key;
}

// An answer's fingerprint, but for the moments that it tells, which a server may give as the time of asking: what a
// write changed shows in the rest. A write whose only effect is a moment shows none, and is sure once its time is up.
std::uint64_t Fingerprint(std::string_view body) {
  const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
  const auto isMoment = [&](std::size_t at) {
    constexpr std::string_view kShape = "0000-00-00T";
    if (body.size() < at + kShape.size()) return false;
    for (std::size_t index = 0; index < kShape.size(); ++index) {
      const char letter = body[at + index];
      if (kShape[index] == '0' ? !isDigit(letter) : letter != kShape[index]) return false;
    }
    return true;
  };
  // FNV-1a, over the letters kept.
  std::uint64_t hash = 14695981039346656037ull;
  const auto keep = [&hash](char letter) { hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ull; };
  for (std::size_t at = 0; at < body.size(); ++at) {
    keep(body[at]);
    if (body[at] != '"' || !isMoment(at + 1)) continue;
    const std::size_t end = body.find('"', at + 1);
    if (end == std::string_view::npos) break;
    at = end - 1;
  }
  return hash;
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
                              TimeSpan doneBy) {
  const auto found = namings_.find(path);
  if (found == namings_.end()) {
    LogWarn(std::string(path) + " went unheard, and names no reads that show what it may have changed");
    return;
  }
  if (!found->second->WhyUnseen.empty()) return;
  unheard_.push_back({.Path = std::string(path),
                      .Request = std::string(request),
                      .Cause = cause,
                      .SentAt = sentAt,
                      .DoneBy = doneBy,
                      .Reads = found->second->Reads.Resolve()});
  for (const Callback<std::uint64_t>& listener : std::vector(onUnheard_)) listener(cause);
}

std::vector<UnheardWrites::StepPointer> UnheardWrites::ReadsOf_(std::string_view path) const {
  const auto found = namings_.find(path);
  if (found == namings_.end() || !found->second->WhyUnseen.empty()) return {};
  return found->second->Reads.Resolve();
}

bool UnheardWrites::HoldsBack(std::string_view path, std::string_view request, std::uint64_t cause) const {
  if (unheard_.empty()) return false;
  const std::vector<StepPointer> reads = ReadsOf_(path);
  return std::ranges::any_of(unheard_, [&](const Unheard& write) {
    if (write.Cause == cause) return false;
    if (write.Path == path && write.Request == request) return !doneOnce_.contains(path);
    return std::ranges::any_of(write.Reads,
                               [&](StepPointer read) { return std::ranges::find(reads, read) != reads.end(); });
  });
}

void UnheardWrites::OnReadAnswered(std::string_view path, std::string_view request, std::string_view body,
                                   bool isReRead) {
  const std::string key = CallKey(path, request);
  const TimeSpan now = SystemClock::Monotonic();
  std::vector<Heard>& answers = heard_[key];
  answers.push_back({now, FingerprintOf_(path, body)});
  // The answers older than any write that may still be unsure but the last of them are of no use to any.
  const TimeSpan oldest = now - TimeSpan::FromSeconds(kUnsureSeconds);
  const auto recent = std::ranges::find_if(answers, [&](const Heard& heard) { return heard.At >= oldest; });
  if (recent - answers.begin() > 1) answers.erase(answers.begin(), recent - 1);
  const int remaining = chain_.GetRemainCommandsAmount();
  if (!isReRead || !isReading_ || remaining <= 0 || remaining > std::ssize(readingSteps_)) return;
  readCalls_[readingSteps_[readingSteps_.size() - static_cast<std::size_t>(remaining)]].insert(key);
}

std::uint64_t UnheardWrites::FingerprintOf_(std::string_view path, std::string_view body) const {
  const auto kept = kept_.find(path);
  if (kept == kept_.end()) return Fingerprint(body);
  try {
    return Fingerprint(kept->second(body));
  } catch (const JsonError&) {
    return Fingerprint(body);  // A damaged answer is told apart as it came.
  }
}

bool UnheardWrites::ShowsEffect_(const Unheard& write) const {
  for (const StepPointer read : write.Reads) {
    const auto calls = readCalls_.find(read);
    if (calls == readCalls_.end()) continue;
    for (const std::string& key : calls->second) {
      const auto found = heard_.find(key);
      if (found == heard_.end()) continue;
      const std::vector<Heard>& answers = found->second;
      // What it answered last before the write was sent, if it was read by then.
      const auto after = std::ranges::find_if(answers, [&](const Heard& heard) { return heard.At > write.SentAt; });
      if (after == answers.begin()) continue;
      if (std::prev(after)->Hash != answers.back().Hash) return true;
    }
  }
  return false;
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
  if (!isReading_ && !unheard_.empty()) Read_(ReadScope::kShown);
}

void UnheardWrites::ReadObservedIfUnsettled() {
  if (unheard_.empty()) return;
  if (isReading_) {
    isObservedReadQueued_ = true;
    return;
  }
  Read_(ReadScope::kObserved);
}

// Each read that the unheard writes name goes once, in the order first named, off the touch's lane, and each screen
// shows again once. Short of them all, only what `scope` picks is read: a write's other reads wait for the next re-read
// of them all.
void UnheardWrites::Read_(ReadScope scope) {
  UnheardReads named;
  for (const Unheard& write : unheard_) named = named + namings_.at(write.Path)->Reads;
  std::vector<StepPointer> reads = named.Resolve();
  if (scope != ReadScope::kAll) {
    UnheardReads shown;
    if (scope == ReadScope::kShown) {
      for (const auto& [read, show] : readShows_) shown = shown + read;
    }
    for (const Observer& observer : observers_) shown = shown + observer.Reads;
    const std::vector<StepPointer> shownReads = shown.Resolve();
    std::erase_if(reads, [&](StepPointer read) { return std::ranges::find(shownReads, read) == shownReads.end(); });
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
  readingSteps_ = reads;
  readCalls_.clear();
  invoker_.CancelInvoke(this, &UnheardWrites::ReadWhenSettled_);
  const TimeSpan readAt = SystemClock::Monotonic();
  const auto shown = [this, readAt, reads, namings] { Shown_(readAt, reads, namings); };
  if (reads.empty()) return shown();
  Inject<ProtocolLanes>()->RunOffTouch([&] { chain_.Run({reads.begin(), reads.end()}, shown); });
}

void UnheardWrites::Shown_(TimeSpan readAt, const std::vector<StepPointer>& reads,
                           const std::vector<const Naming*>& namings) {
  isReading_ = false;
  std::vector<std::uint64_t> causesRead;
  for (const Unheard& write : unheard_) {
    if (write.IsBeingRead) causesRead.push_back(write.Cause);
  }
  // Settled: the server's state of it shows, since the re-read showed its effect or came once the server had done it.
  std::erase_if(unheard_, [&](const Unheard& write) {
    return write.IsBeingRead && (readAt >= write.DoneBy || ShowsEffect_(write));
  });
  for (Unheard& write : unheard_) write.IsBeingRead = false;
  readingSteps_.clear();
  readCalls_.clear();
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
