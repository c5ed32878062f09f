/*
 * Runs each poll step on its own repeating timer, from StartPolling until StopPolling. Send_ sets
 * the next timer first and then either executes the step or skips this turn. PollingSender gives
 * the senders their periods and a shared hold, and the facade starts or stops a set of them as the
 * player enters the lobby or a battle.
 */
#include "net/polling.h"

#include "engine/base/checked.h"
#include "framework/inject/kernel.h"
#include "net/lanes.h"

namespace zandrel {
namespace {

constexpr bool kAtOnce = true;
constexpr bool kAfterOnePeriod = false;

}  // namespace

void ProtocolPollingSender::StartPolling() {
  // A second start must not add a second chain of timers.
  if (std::exchange(isPolling_, true)) return;
  sendOnAwake_ ? Send_() : ScheduleSend_();
}

// A poll still out when its poller stops ends for no one: the step may have been handed to another poller since.
void ProtocolPollingSender::StopPolling() {
  isPolling_ = false;
  isWaiting_ = false;
  eventInvoker_.CancelAllInvoke();
}

void ProtocolPollingSender::ScheduleSend_() {
  eventInvoker_.Invoke(this, &ProtocolPollingSender::Send_, periodSeconds_);
}

void ProtocolPollingSender::Send_() {
  // Scheduled before the checks, so a skipped turn is tried again one period later instead of
  // ending the polling.
  ScheduleSend_();
  if (!step_ || isWaiting_ || (isHeld_ && isHeld_())) return;
  isWaiting_ = true;
  step_->RegisterOnEndOfExecuted([this] {
    isWaiting_ = false;
    if (isPolling_) listener_();
  });
  // A failed step frees the next turn but calls no listener.
  step_->RegisterOnFailOfExecuted([this] { isWaiting_ = false; });
  step_->Execute();
}

// The rows follow the order of PollingSendType, by which Find_ picks a sender; a row out of place
// would give a poll another's period.
PollingSender::PollingSender()
    : senders_{{
          {5, kAtOnce},           // FriendInviteBattle
          {30, kAtOnce},          // AtGuildLobbyUpdateChatRoomMsg
          {5, kAtOnce},           // AtChatRoomUpdateChatRoomMsg
          {20, kAtOnce},          // UpdateLoginTime
          {5, kAfterOnePeriod},   // GuildEvent
          {10, kAfterOnePeriod},  // GiftBox
      }} {
  for (ProtocolPollingSender& sender : senders_) sender.SetHold([this] { return lanes_->CountFailedRequests() > 0; });
}

void PollingSender::RegisterOnReceivedProtocolEvent(Callback<> listener, PollingSendType type) {
  Find_(type).RegisterOnReceivedProtocolEvent(std::move(listener));
}

void PollingSender::OnUpdate(float deltaTime) {
  for (ProtocolPollingSender& sender : senders_) sender.OnUpdate(deltaTime);
}

ProtocolPollingSender& PollingSender::Find_(PollingSendType type) { return At(senders_, type); }

void PollingSenderFacade::OnEnterLobbyRoom() {
  using enum PollingSendType;
  for (const auto type : {FriendInviteBattle, UpdateLoginTime, GuildEvent, GiftBox}) sender_->StartPolling(type);
}

void PollingSenderFacade::OnEnterBattleRoom() {
  using enum PollingSendType;
  for (const auto type : {FriendInviteBattle, GuildEvent, GiftBox}) sender_->StopPolling(type);
}

void PollingSenderModule(Kernel& kernel) { kernel.BindEach<PollingSender, PollingSenderFacade>(); }

}  // namespace zandrel
