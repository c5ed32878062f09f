/*
 * Takes a round from the arrival of its packet to the start of the deploy countdown. On the normal
 * path the recorder catches the packet, and the title begins when the checker, told of both the
 * client's and the server's arrival, gives the signal; a network recovery begins it directly. The
 * end of the title leads to StartRefreshNewRoundInfo_, which asks for the remaining time, and the
 * answer starts the countdown. SetUp has to run first, since it connects the hooks and the packet
 * event.
 */
#include "battle/deploy/opening/new_round_flow.h"

#include "battle/deploy/arcanes/arcane_effects.h"
#include "battle/deploy/finish/countdown.h"
#include "battle/deploy/opening/deploy_panels.h"
#include "battle/deploy/opening/round_recorder.h"
#include "battle/deploy/opening/round_titles.h"
#include "battle/model/time_scale.h"
#include "battle/room/new_round_rendezvous.h"
#include "battle/room/stage/battle_background.h"
#include "battle/room/surrender/surrender_button.h"

namespace zandrel {

void StartNewRoundFlowHandler::SetUp() {
  linkHooks_->CatchNewRound = {&*recorder_, &NewBattleRoundPacketRecorder::CatchPacketByNormalProcess};
  linkHooks_->CatchResumedRound = [this](const ResumePickCardStateResultPacket& answer, Callback<bool> onCaught) {
    onCaught(recorder_->CatchPacketByResume(answer));
  };
  newRound_->RegisterOnReceivedCmdEvent({this, &StartNewRoundFlowHandler::OnReceivedNewRoundPacket_});
}

void StartNewRoundFlowHandler::Initialize() {
  checker_->Initialize();
  title_->Close();
  counter_->HideCounter();
  panels_->Initialize();
}

void StartNewRoundFlowHandler::OnUpdate(float deltaTime) {
  checker_->OnUpdate();
  title_->OnUpdate(deltaTime);
}

void StartNewRoundFlowHandler::OpenNewRoundWaitingPanel() { waiting_->Show(); }

void StartNewRoundFlowHandler::StartNewRoundByNormalProcess() {
  timeScale_->BattleSpeedRecovery();
  panels_->Show();
  background_->Show();
  // The callback is registered before the client reports in, because the server may have arrived
  // already and this report may be the one that starts the flow.
  checker_->RegisterNewRoundFlowCanBeStart({this, &StartNewRoundFlowHandler::PlayNewRoundAnim_});
  checker_->ClientProcessIsArrived();
}

void StartNewRoundFlowHandler::StartNewRoundByNetworkRecoveryProcess() {
  timeScale_->BattleSpeedRecovery();
  background_->Show();
  // Recording comes first: after a restart, the panels and the counter have nothing else to show.
  PlayNewRoundAnim_();
  panels_->Restore();
  counter_->ShowCounter();
}

void StartNewRoundFlowHandler::CloseDeployFlowEndUI() {
  panels_->Close();
  counter_->HideCounter();
}

void StartNewRoundFlowHandler::ForceQuit() {
  CloseDeployFlowEndUI();
  checker_->ForceQuit();
  // Cancels the title's timer, so StartRefreshNewRoundInfo_ cannot run after the quit.
  title_->ForceQuit();
  background_->ForceQuit();
  waiting_->Hide();
  // A late answer would start the countdown in the next phase.
  timeAnswer_->RegisterOnReceivedCmdEvent(nullptr);
}

void StartNewRoundFlowHandler::OnReceivedNewRoundPacket_() {
  // A spectator may still be in the last round's result; the request to leave it goes out before
  // the checker hears of the server.
  if (role_->CheckSelfIsSpectate() && state_->GetCurrentState() == BattleState::RoundBattleResult) {
    onNeedForceEnterDeploy_();
  }
  checker_->ServerProcessIsArrived();
}

void StartNewRoundFlowHandler::PlayNewRoundAnim_() {
  // The title reads the round count that this call stores; if it came later, the title would still
  // name the previous round.
  recorder_->UseCatchedPacket();
  onFlowStart_();
  checker_->Initialize();
  panels_->CloseWaitForReturn();
  waiting_->Hide();
  surrender_->SetButtonMaskAfterCheck();
  selfArcane_->ClosePassiveEffect();
  opponentArcane_->CloseEffect();
  title_->PlayNewRoundAnim({this, &StartNewRoundFlowHandler::StartRefreshNewRoundInfo_});
}

void StartNewRoundFlowHandler::StartRefreshNewRoundInfo_() {
  // Registered before the request is sent, so the answer finds its handler.
  timeAnswer_->RegisterOnReceivedCmdEvent({this, &StartNewRoundFlowHandler::StartCountDownDeployTimer_});
  askTime_->Send();
  background_->Hide();
  counter_->ShowCounter();
  panels_->OpenRoundDisplays();
  onFlowEnd_();
}

void StartNewRoundFlowHandler::StartCountDownDeployTimer_() {
  countdown_->Start();
  countdown_->EnterNewRound();
}

}  // namespace zandrel
