/*
 * Repeats one query until it is answered or the tries run out. Each try starts a timer that an
 * answer cancels, and a time-out leads to the next try or to the give-up callback. The timer moves
 * only while OnUpdate is called.
 */
#include "battle/model/state/in_battle_check.h"

#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr int kTries = 3;
constexpr float kTryInterval = 3;

}  // namespace

void IsInBattleProtocolLoopingSender::SendProtocol(Callback<> onReceived, Callback<> onGiveUp) {
  onReceived_ = std::move(onReceived);
  onGiveUp_ = std::move(onGiveUp);
  timeOuts_ = 0;
  SendOnce_();
}

void IsInBattleProtocolLoopingSender::Cancel() {
  eventInvoker_.CancelAllInvoke();
  onReceived_ = nullptr;
}

void IsInBattleProtocolLoopingSender::SendOnce_() {
  step_->RegisterOnEndOfExecuted([this] {
    eventInvoker_.CancelAllInvoke();
    // A slow server answers every try in the end, but the question was one.
    onReceived_.RunOnce();
  });
  step_->Execute();
  eventInvoker_.Invoke(this, &IsInBattleProtocolLoopingSender::OnTimeOut_, kTryInterval);
}

void IsInBattleProtocolLoopingSender::OnTimeOut_() {
  step_->RegisterOnEndOfExecuted(nullptr);
  // The count goes up inside this log call, so the call can't simply be removed: the third
  // time-out, 9 after the start, is what ends the tries.
  Log(LogLevelEnum::Debug, Format("Send IsInBattleProtocol Time Out Times: {0}", ++timeOuts_));
  timeOuts_ < kTries ? SendOnce_() : onGiveUp_();
}

}  // namespace zandrel
