// Lets a step skip its call when the same call was answered a moment ago.
#pragma once

#include <optional>

#include "net/protocol_hooks.h"
#include "net/steps.h"

namespace zandrel {

enum class ProtocolCooldownType { NextDurationTime, OnTheHour };

// Each owner keeps its own, as a plain field.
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
  std::optional<DateTime> end_;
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
