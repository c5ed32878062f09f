// The lobby's six pollers: steps that run again and again, each on a timer of its own.
#pragma once

#include <array>
#include <functional>

#include "framework/time/event_invoker.h"
#include "net/steps.h"

namespace zandrel {

class Kernel;
class ProtocolLanes;

enum class PollingSendType {
  FriendInviteBattle,
  AtGuildLobbyUpdateChatRoomMsg,
  AtChatRoomUpdateChatRoomMsg,
  UpdateLoginTime,
  GuildEvent,
  GiftBox,
};

// A poll goes out only once the one before it has ended, and not while a failed call waits for the player to confirm
// the connection panel: a poll whose read waits there is sent again once, as the panel is confirmed, however long the
// panel stood.
class ProtocolPollingSender {
 public:
  ProtocolPollingSender(float periodSeconds, bool sendOnAwake)
      : periodSeconds_(periodSeconds), sendOnAwake_(sendOnAwake) {}

  void SetStep(BaseContinuouslySendQueuedCommand& step) { step_ = &step; }
  void SetHold(std::function<bool()> isHeld) { isHeld_ = std::move(isHeld); }
  void RegisterOnReceivedProtocolEvent(Callback<> listener) { listener_ = std::move(listener); }
  void StartPolling();
  void StopPolling();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void ScheduleSend_();
  void Send_();

  float periodSeconds_;
  bool sendOnAwake_;
  bool isPolling_ = false;
  bool isWaiting_ = false;  // For the poll sent last to end.
  std::function<bool()> isHeld_;
  BaseContinuouslySendQueuedCommand* step_ = nullptr;
  Callback<> listener_;
  EventInvoker eventInvoker_;
};

class PollingSender {
 public:
  PollingSender();

  // A feature hands in its step at set-up. Until then that poller sends nothing.
  void SetStep(PollingSendType type, BaseContinuouslySendQueuedCommand& step) { Find_(type).SetStep(step); }
  // The listener hears of each poll that is answered while the poller runs.
  void RegisterOnReceivedProtocolEvent(Callback<> listener, PollingSendType type);
  void StartPolling(PollingSendType type) { Find_(type).StartPolling(); }
  void StopPolling(PollingSendType type) { Find_(type).StopPolling(); }
  void OnUpdate(float deltaTime);

 private:
  ProtocolPollingSender& Find_(PollingSendType type);

  std::array<ProtocolPollingSender, 6> senders_;
  Inject<ProtocolLanes> lanes_;
};

class PollingSenderFacade {
 public:
  void OnEnterLobbyRoom();
  // The guild goes on hearing that the player is online.
  void OnEnterBattleRoom();
  // The lobby ticks this in every frame, battles included.
  void OnUpdate(float deltaTime) { sender_->OnUpdate(deltaTime); }

 private:
  Inject<PollingSender> sender_;
};

void PollingSenderModule(Kernel& kernel);

}  // namespace zandrel
