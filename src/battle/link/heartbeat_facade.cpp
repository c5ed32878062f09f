/*
 * Sends a heartbeat, waits for the answer, pauses and sends the next, all on a single timer whose
 * next step is replaced each time. Missed answers first open a warning and then lead to a
 * reconnection, which is tried a limited number of times before the player is asked to act. An
 * answer or a restored link clears both counters and starts the cycle afresh.
 */
#include "battle/link/heartbeat_facade.h"

#include "battle/link/network_ui.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr float kAnswerTimeOut = 5;
constexpr float kPauseBetweenBeats = 2;
constexpr float kConnectTimeOut = 5;
constexpr int kMissesToWarn = 2;
constexpr int kMissesToReconnect = 3;
constexpr int kReconnectsToGiveUp = 3;  // This one is no longer tried.

void LogDebug(std::string_view message) { Log(LogLevelEnum::Debug, message); }

}  // namespace

void HeartbeatFacade::SetUp() { answer_->RegisterOnReceivedCmdEvent({this, &HeartbeatFacade::OnReceiveHeartBeat_}); }

void HeartbeatFacade::OnUpdate(float deltaTime) {
  // The timer stands still while stopped or paused, so a wait goes on afterwards with the time it
  // had left.
  if (isRunning_ && !isPlayerPausing_) eventInvoker_.OnUpdate(deltaTime);
}

void HeartbeatFacade::StartHeartbeat() {
  LogDebug("StartHeartbeat");
  isRunning_ = true;
  isPlayerPausing_ = false;
  Reset_();
  SendHeartBeat_();
}

void HeartbeatFacade::StopHeartbeat() {
  LogDebug("StopHeartbeat");
  isRunning_ = false;
  Reset_();
}

void HeartbeatFacade::SetPlayerIsPausing(bool isPausing) {
  isPlayerPausing_ = isPausing;
  LogDebug(Format("SetPlayerIsPausing isPlayerPausing_ : {0}", isPausing));
}

void HeartbeatFacade::Reset_() {
  // Drops the handler of an earlier reconnection, so a later connection doesn't run
  // ReconnectSuccess_ by surprise.
  socket_->RegisterOnConnectSuccessEvent(nullptr);
  eventInvoker_.CancelAllInvoke();
  ui_->CloseLoseHeartbeatPanel();
  loseHeartbeatCount_ = 0;
  reconnectCount_ = 0;
}

void HeartbeatFacade::SendHeartBeat_() {
  send_->Send();
  WaitFor_(kAnswerTimeOut, &HeartbeatFacade::OnLoseHeartbeat_);
}

void HeartbeatFacade::OnReceiveHeartBeat_() {
  // The answer's handler stays registered after StopHeartbeat, so a late answer must not start the
  // cycle again.
  if (!isRunning_) return;
  Reset_();
  WaitFor_(kPauseBetweenBeats, &HeartbeatFacade::SendHeartBeat_);
}

// On an open link that never answers, misses fall about 5, 12 and 19 seconds after the start: the
// second opens the warning, the third reconnects.
void HeartbeatFacade::OnLoseHeartbeat_() {
  if (++loseHeartbeatCount_ >= kMissesToWarn) ui_->OpenLoseHeartbeatPanel();
  LogDebug(Format("AddLoseHeartbeatOnce_ loseHeartbeatCount_ : {0}", loseHeartbeatCount_));
  // A link known to be closed isn't given further beats: its first miss reconnects at once.
  if (!state_->IsConnected() || loseHeartbeatCount_ >= kMissesToReconnect) return Reconnect_();
  WaitFor_(kPauseBetweenBeats, &HeartbeatFacade::SendHeartBeat_);
}

void HeartbeatFacade::Reconnect_() {
  // Receiving stops and the queue is emptied first, so packets of the old link aren't handled
  // during the reconnection.
  socket_->StopRecvMessage();
  socket_->ClearQueuePackets();
  // Counts 1 and 2 connect, each with 5 seconds to succeed; count 3 gives up.
  if (++reconnectCount_ >= kReconnectsToGiveUp) return GiveUp_();

  LogDebug(state_->IsConnected() ? "ReBuildConnect_" : "NormalConnect_");
  // Registered before Connect, so that a quick success isn't missed.
  socket_->RegisterOnConnectSuccessEvent({this, &HeartbeatFacade::ReconnectSuccess_});
  socket_->Disconnect();  // Also abandons an attempt that hangs.
  socket_->Connect();
  WaitFor_(kConnectTimeOut, &HeartbeatFacade::CheckConnectState_);
}

// A link refused for its certificate's dates is mended by the player, who sets the device's clock and tries again: the
// battle then resumes where the server holds it. Any other is given up for a login.
void HeartbeatFacade::GiveUp_() {
  if (socket_->LastFault() != ConnectionFault::CertificateDates) return ui_->OpenRebootPanel();
  ui_->OpenLinkFailedPanel(ConnectionFault::CertificateDates, [this] {
    // The player may answer the panel after the heartbeat was stopped.
    if (!isRunning_) return;
    // Allows two more attempts before giving up again.
    reconnectCount_ = 0;
    Reconnect_();
  });
}

// Reached when no success event came in time; the link's state decides, so an open link is still
// accepted.
void HeartbeatFacade::CheckConnectState_() { state_->IsConnected() ? ReconnectSuccess_() : Reconnect_(); }

void HeartbeatFacade::ReconnectSuccess_() {
  // Cancels the pending connection check, which would otherwise run this a second time.
  eventInvoker_.CancelAllInvoke();
  socket_->ClearQueuePackets();
  socket_->StartRecvMessage();
  // Runs once messages are received again, so the answers to what it asks for can arrive.
  onReconnected_();
  StartHeartbeat();
}

void HeartbeatFacade::WaitFor_(float seconds, void (HeartbeatFacade::*step)()) {
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, step, seconds);
}

}  // namespace zandrel
