// The battle's connection to the match server: frames go out at once, and come in one a tick.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/records/frame.h"
#include "engine/base/callback.h"
#include "engine/net/connection_fault.h"
#include "framework/inject/inject.h"

namespace zandrel {

class WebSocketClient;

enum class WebSocketState { Connect, Closed };

class WebSocketStateModel {
 public:
  void SetState(WebSocketState state) { currentState_ = state; }
  WebSocketState GetCurrentState() const { return currentState_; }
  bool IsConnected() const { return currentState_ == WebSocketState::Connect; }

 private:
  WebSocketState currentState_ = WebSocketState::Connect;
};

class CommandInvoker {
 public:
  void RegisterCommand(uint8_t header, Callback<const RawPacket&> execute);
  // An unknown header is ignored. A frame that can't be used is logged and skipped.
  void RecvPacket(const RawPacket& packet) const;

 private:
  std::map<uint8_t, Callback<const RawPacket&>> map_;
};

class SocketFacade {
 public:
  SocketFacade();
  ~SocketFacade();

  void SetUp();
  // Once a tick: reports what became of the connection, then dispatches the oldest frame.
  void RecvSocketPackets();

  // Does nothing while connecting or open.
  void Connect();
  void Disconnect();
  // Runs in the tick after the connection has opened, never inside Connect.
  void RegisterOnConnectSuccessEvent(Callback<> onConnected) { onConnectSuccess_ = std::move(onConnected); }
  // Runs in the tick after the connection was lost or refused; never for a close that Disconnect asked for.
  void RegisterOnCloseEvent(Callback<> onClosed) { onClose_ = std::move(onClosed); }

  // Held while the socket is connecting. Without a connection the frame is lost, which is an Error in a live battle.
  void Send(const RawPacket& packet);
  // The battle is decided, and the server closes the link once it is done with it: until the next Connect, a frame that
  // finds the link closed has nobody left to tell.
  void ExpectClose() { isCloseExpected_ = true; }

  // Why the last attempt to connect failed, until the next Connect.
  ConnectionFault LastFault() const { return lastFault_; }

  // While stopped, frames are dropped in both directions.
  void StartRecvMessage();
  void StopRecvMessage();
  void ClearQueuePackets();

 private:
  void OnOpen_();
  void OnMessage_(const std::string& frame);
  void ReportStateChanges_();
  void ForgetConnection_();

  Inject<CommandInvoker> commandInvoker_;
  Inject<WebSocketStateModel> state_;
  std::unique_ptr<WebSocketClient> webSocket_;
  std::deque<RawPacket> received_;
  std::vector<std::string> heldUntilOpen_;
  std::deque<WebSocketState> unreportedChanges_;  // Of the current connection only.
  Callback<> onConnectSuccess_;
  Callback<> onClose_;
  bool canSendAndRecvMessage_ = true;
  bool isDisconnecting_ = false;  // Until the close that Disconnect asked for, or the next Connect.
  bool isCloseExpected_ = false;
  ConnectionFault lastFault_ = ConnectionFault::Other;
};

}  // namespace zandrel
