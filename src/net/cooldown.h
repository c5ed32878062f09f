// Lets a step skip its call when the same call was answered a moment ago.
#pragma once

#include <optional>

#include "net/protocol_hooks.h"
#include "net/steps.h"

namespace zandrel {

enum class ProtocolCooldownType { NextDurationTime, OnTheHour };

// Each owner keeps its own, as a plain field. A cool-down of so many seconds counts the time that passes on the
// monotonic clock, which neither the phone's clock nor the server's time read again moves; one to the next whole hour
// ends with the server's hour.
class ProtocolCooldownRecorder {
 public:
  void SetCooldownDuration(int seconds) { durationSeconds_ = seconds; }
  void SetCooldownWay(ProtocolCooldownType type) { type_ = type; }

  void RecordSendProtocolTime();
  // True at first, and from one whole second after the cool-down's end.
  bool IsEnableSendProtocol() const;

 private:
  Inject<ProtocolHooks> hooks_;
  int durationSeconds_ = 60;
  ProtocolCooldownType type_ = ProtocolCooldownType::NextDurationTime;
  std::optional<TimeSpan> end_;      // On the monotonic clock.
  std::optional<DateTime> hourEnd_;  // On the game clock.
};

// An answer whose time has already passed on the game clock when it comes, as when the server's clock lags the game's,
// is asked for again only once the cool-down is over, rather than at every check that finds its time past.
class StaleAnswerCooldown {
 public:
  // With each answer that such a check asked for: whether its time had passed when it came.
  void Record(bool hasPassed);
  bool IsStale() const { return isStale_; }
  bool MayAskAgain() const { return !isStale_ || cooldown_.IsEnableSendProtocol(); }

 private:
  ProtocolCooldownRecorder cooldown_;
  bool isStale_ = false;
};

// `Step` with a cool-down, during which it ends at once and its model keeps the last answer:
//   WithCooldown<StoreStep<Command, Model>>
template <class Step>
class WithCooldown : public Step {
 public:
  void Execute() override { cooldown_.IsEnableSendProtocol() ? Step::Execute() : this->onEnd_(); }

 protected:
  void OnAnswer_(const typename Step::Result& result) override {
    cooldown_.RecordSendProtocolTime();
    Step::OnAnswer_(result);
  }

 private:
  ProtocolCooldownRecorder cooldown_;
};

}  // namespace zandrel
