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

const std::set<std::string, std::less<>>& UnheardWrites::NamedInAnyScene() { return EveryNamed(); }

void UnheardWrites::Name_(std::vector<std::string_view> paths, std::vector<Step> reads, Callback<> showAgain,
                          std::string why) {
  const auto naming = std::make_shared<const Naming>(Naming{std::move(reads), std::move(showAgain), std::move(why)});
  for (const std::string_view path : paths) {
    namings_[std::string(path)] = naming;
    EveryNamed().emplace(path);
  }
}

void UnheardWrites::ShowAfterRead(Step read, Callback<> show) {
  readShows_.emplace_back(read.Pointer, std::move(show));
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

void UnheardWrites::Wait_(std::function<bool()> isPending, Callback<> then) {
  if (!isPending()) return then();
  waiters_.push_back({std::move(isPending), std::move(then)});
}

void UnheardWrites::OnUnheard(std::string_view path, std::uint64_t cause, TimeSpan doneBy) {
  const auto found = namings_.find(path);
  if (found == namings_.end()) {
    LogError(std::string(path) + " went unheard, and names no reads that show what it may have changed");
    return;
  }
  if (!found->second->WhyUnseen.empty()) return;
  unheard_.push_back({std::string(path), cause, doneBy});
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
  std::vector<Step> reads;
  std::vector<const Naming*> namings;
  for (Unheard& write : unheard_) {
    write.IsBeingRead = true;
    const Naming* naming = namings_.at(write.Path).get();
    if (std::ranges::find(namings, naming) != namings.end()) continue;
    namings.push_back(naming);
    for (const Step& read : naming->Reads) {
      if (std::ranges::none_of(reads, [&](const Step& each) { return each.Pointer == read.Pointer; })) {
        reads.push_back(read);
      }
    }
  }
  isReading_ = true;
  invoker_.CancelInvoke(this, &UnheardWrites::ReadWhenSettled_);
  const TimeSpan readAt = SystemClock::Monotonic();
  const auto shown = [this, readAt, reads, namings] { Shown_(readAt, reads, namings); };
  if (reads.empty()) return shown();
  chain_.Run(reads, shown);
}

void UnheardWrites::Shown_(TimeSpan readAt, const std::vector<Step>& reads, const std::vector<const Naming*>& namings) {
  isReading_ = false;
  std::erase_if(unheard_, [&](const Unheard& write) { return write.IsBeingRead && readAt >= write.DoneBy; });
  for (Unheard& write : unheard_) write.IsBeingRead = false;
  for (const auto& [read, show] : readShows_) {
    if (std::ranges::any_of(reads, [&](const Step& each) { return each.Pointer == read; })) show();
  }
  for (const Naming* naming : namings) naming->ShowAgain();
  for (std::size_t index = 0; index < waiters_.size();) {
    if (waiters_[index].IsPending()) {
      ++index;
      continue;
    }
    const Callback<> then = std::move(waiters_[index].Then);
    waiters_.erase(waiters_.begin() + static_cast<std::ptrdiff_t>(index));
    then();
  }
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
