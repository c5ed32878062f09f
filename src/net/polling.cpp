#include "net/polling.h"

#include "engine/base/checked.h"
#include "framework/inject/kernel.h"

namespace zandrel {
namespace {

constexpr bool kAtOnce = true;
constexpr bool kAfterOnePeriod = false;

}  // namespace

void ProtocolPollingSender::StartPolling() {
  if (std::exchange(isPolling_, true)) return;
  sendOnAwake_ ? Send_() : ScheduleSend_();
}

void ProtocolPollingSender::StopPolling() {
  isPolling_ = false;
  eventInvoker_.CancelAllInvoke();
}

void ProtocolPollingSender::ScheduleSend_() {
  eventInvoker_.Invoke(this, &ProtocolPollingSender::Send_, periodSeconds_);
}

void ProtocolPollingSender::Send_() {
  ScheduleSend_();
  if (!step_) return;
  step_->RegisterOnEndOfExecuted([this] {
    if (isPolling_) listener_();
  });
  step_->Execute();
}

PollingSender::PollingSender()
    : senders_{{
          {5, kAtOnce},           // FriendInviteBattle
          {30, kAtOnce},          // AtGuildLobbyUpdateChatRoomMsg
          {5, kAtOnce},           // AtChatRoomUpdateChatRoomMsg
          {20, kAtOnce},          // UpdateLoginTime
          {5, kAfterOnePeriod},   // GuildEvent
          {10, kAfterOnePeriod},  // GiftBox
      }} {}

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
