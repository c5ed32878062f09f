#include "battle/link/socket_facade.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/net/web_socket_client.h"
#include "framework/text/format.h"
#include "net/host.h"

namespace zandrel {

void CommandInvoker::RegisterCommand(uint8_t header, Callback<const RawPacket&> execute) {
  if (!map_.emplace(header, std::move(execute)).second) {
    throw std::logic_error(Format("Battle message {0} already has a command.", header));
  }
}

void CommandInvoker::RecvPacket(const RawPacket& packet) const {
  const auto command = map_.find(packet.Header);
  if (command == map_.end()) return;
  try {
    command->second(packet);
  } catch (const std::exception& error) {
    LogError(Format("Skipped battle message {0}: {1}", packet.Header, error.what()));
  }
}

SocketFacade::SocketFacade() = default;
SocketFacade::~SocketFacade() = default;

void SocketFacade::SetUp() {
  webSocket_ = std::make_unique<WebSocketClient>(HostDefine::MatchServerHostWs(), HostDefine::Settings().CaFile);
  webSocket_->OnOpen = {this, &SocketFacade::OnOpen_};
  webSocket_->OnMessage = {this, &SocketFacade::OnMessage_};
  // Losing the link is to be expected on a phone, and the heartbeat mends it.
  webSocket_->OnError = [this](const std::string& error, ConnectionFault fault) {
    LogWarn(error);
    lastFault_ = fault;
  };
  // A failed handshake is a close like any other: it is never retried with weaker security.
  webSocket_->OnClose = [this](int) {
    heldUntilOpen_.clear();
    // The state already says so of a close that was asked for.
    if (!std::exchange(isDisconnecting_, false)) unreportedChanges_.push_back(WebSocketState::Closed);
  };
}

void SocketFacade::RecvSocketPackets() {
  ReportStateChanges_();
  if (received_.empty()) return;
  const RawPacket packet = std::move(received_.front());
  received_.pop_front();
  commandInvoker_->RecvPacket(packet);
}

void SocketFacade::Connect() {
  using State = WebSocketClient::State;
  if (!webSocket_) SetUp();
  if (webSocket_->GetState() == State::Connecting || webSocket_->GetState() == State::Open) return;
  webSocket_->Connect();
  isDisconnecting_ = false;
  lastFault_ = ConnectionFault::Other;
  ForgetConnection_();
  ClearQueuePackets();
  isCloseExpected_ = false;
}

void SocketFacade::Disconnect() {
  if (webSocket_ && webSocket_->GetState() != WebSocketClient::State::Closed) {
    isDisconnecting_ = true;
    webSocket_->Close();
  }
  ForgetConnection_();
}

void SocketFacade::Send(const RawPacket& packet) {
  if (!canSendAndRecvMessage_) return;
  const auto state = webSocket_ ? webSocket_->GetState() : WebSocketClient::State::Closed;
  if (state == WebSocketClient::State::Open) {
    webSocket_->Send(packet.ToBytes());
  } else if (state == WebSocketClient::State::Connecting) {
    heldUntilOpen_.push_back(packet.ToBytes());
  } else if (isCloseExpected_) {
    Log(LogLevelEnum::Debug,
        Format("Battle message {0} is not sent: the battle is decided and its link closed.", packet.Header));
  } else if (received_.empty()) {  // Otherwise the server's last words, which explain the close, are still unread.
    Log(LogLevelEnum::Fatal, Format("Websocket is disconnect. \r\nBattle message {0} is lost.", packet.Header));
  }
}

void SocketFacade::StartRecvMessage() {
  Log(LogLevelEnum::Debug, "StartSendAndRecvMessage");
  canSendAndRecvMessage_ = true;
}

void SocketFacade::StopRecvMessage() {
  Log(LogLevelEnum::Debug, "StopSendAndRecvMessage");
  canSendAndRecvMessage_ = false;
}

void SocketFacade::ClearQueuePackets() {
  if (received_.empty()) return;
  Log(LogLevelEnum::Debug, Format("Clear PacketQueue, clear packet amount : {0}", received_.size()));
  received_.clear();
}

void SocketFacade::OnOpen_() {
  for (std::string& frame : std::exchange(heldUntilOpen_, {})) webSocket_->Send(std::move(frame));
  unreportedChanges_.push_back(WebSocketState::Connect);
}

void SocketFacade::OnMessage_(const std::string& frame) {
  // What still comes in after Disconnect belongs to a battle that was left.
  if (!canSendAndRecvMessage_ || webSocket_->GetState() != WebSocketClient::State::Open) return;
  if (std::optional<RawPacket> packet = RawPacket::FromBytes(frame)) {
    received_.push_back(std::move(*packet));
  } else {
    LogError("Skipped an empty battle frame.");
  }
}

void SocketFacade::ReportStateChanges_() {
  while (!unreportedChanges_.empty()) {
    state_->SetState(unreportedChanges_.front());
    unreportedChanges_.pop_front();
    Log(LogLevelEnum::Debug, state_->IsConnected() ? "Connect" : "Closed");
    state_->IsConnected() ? onConnectSuccess_() : onClose_();
  }
}

// What the last connection still had to report or to send must not be taken for the next one's.
void SocketFacade::ForgetConnection_() {
  unreportedChanges_.clear();
  heldUntilOpen_.clear();
  state_->SetState(WebSocketState::Closed);
}

}  // namespace zandrel
