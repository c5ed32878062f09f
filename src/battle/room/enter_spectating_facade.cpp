/*
 * Brings a spectator into a battle and out again. The server's entry message and the end of the
 * intro may come in either order, and the second of them starts the spectating. Leaving waits for
 * the server's consent.
 */
#include "battle/room/enter_spectating_facade.h"

#include "battle/hud/chat/spectators.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void EnterSpectatingFacade::SetUp() {
  spectatorsChanged_->RegisterOnReceivedCmdEvent([this] { panels_->RefreshPanel(); });
  entered_->RegisterOnReceivedCmdEvent([this] {
    hasEntered_ = true;
    StartIfReady_();
  });
}

// Clears both flags, so that a signal from the last battle can't start this one early.
void EnterSpectatingFacade::Initialize() {
  hasEntered_ = hasIntroEnded_ = false;
  spectators_->RecordSpectators({});
}

void EnterSpectatingFacade::OnUpdate(float deltaTime) { panels_->OnUpdate(deltaTime); }

void EnterSpectatingFacade::OpenSpectateCountPanel() { panels_->OpenPanel({this, &EnterSpectatingFacade::Leave}); }

void EnterSpectatingFacade::OnIntroPlayerEnd() {
  hasIntroEnded_ = true;
  StartIfReady_();
}

void EnterSpectatingFacade::SetCurrentState() { panels_->RefreshControls(); }

void EnterSpectatingFacade::Leave() {
  // Registered before the request is sent, so the answer finds its handler. Any result but success
  // keeps the spectator in the battle and shows a dialog.
  leaveAnswer_->RegisterOnReceivedCmdEvent([this](int result) {
    if (result == CallResult::kSuccess) return onNeedExitBattle_();
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "LeaveWatchFailedInfo"});
  });
  leave_->Send();
}

void EnterSpectatingFacade::ForceQuit() { panels_->ClosePanels(); }

// The flags stay set until Initialize, so a further signal from either side calls the callback
// again.
void EnterSpectatingFacade::StartIfReady_() {
  if (hasEntered_ && hasIntroEnded_) onNeedStartSpectate_();
}

}  // namespace zandrel
