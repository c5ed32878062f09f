// Proves every few seconds that the battle link still answers, and connects anew when it doesn't.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class NetworkUIHandler;

class HeartbeatFacade {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

  void StartHeartbeat();
  void StopHeartbeat();
  // Time in the background never counts towards a miss.
  void SetPlayerIsPausing(bool isPausing);
  // Closes the link.
  void ForceQuit() { socket_->Disconnect(); }

  // Runs when the link is back, and the battle's state has to be asked for.
  void RegisterOnNeedSendNetworkRecoveryEvent(Callback<> onReconnected) { onReconnected_ = std::move(onReconnected); }

 private:
  void Reset_();
  void SendHeartBeat_();
  void OnReceiveHeartBeat_();
  void OnLoseHeartbeat_();
  void Reconnect_();
  void GiveUp_();
  void CheckConnectState_();
  void ReconnectSuccess_();
  // The heartbeat waits for one thing at a time.
  void WaitFor_(float seconds, void (HeartbeatFacade::*step)());

  Inject<NetworkUIHandler> ui_;
  Inject<SocketFacade> socket_;
  Inject<WebSocketStateModel> state_;
  Inject<HeartbeatSendCmd> send_;
  Inject<HeartbeatPacketRecvCmd> answer_;
  EventInvoker eventInvoker_;
  Callback<> onReconnected_;
  int loseHeartbeatCount_ = 0;
  int reconnectCount_ = 0;
  bool isRunning_ = false;
  bool isPlayerPausing_ = false;
};

}  // namespace zandrel
