#include "battle/room/enter_spectating_facade.h"

#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void EnterSpectatingFacade::SetUp() {
  // TODO(battle/hud): set up the detail panel, open it from the count panel, refresh that on spectatorsChanged_
  entered_->RegisterOnReceivedCmdEvent([this] {
    hasEntered_ = true;
    StartIfReady_();
  });
}

void EnterSpectatingFacade::Initialize() {
  hasEntered_ = hasIntroEnded_ = false;
  spectators_->RecordSpectators({});
}

void EnterSpectatingFacade::OnUpdate([[maybe_unused]] float deltaTime) {
  // TODO(battle/hud): SpectateCountPresenter::OnUpdate
}

void EnterSpectatingFacade::OpenSpectateCountPanel() {
  // TODO(battle/hud): let SpectateCountPresenter's exit button call Leave, and open that panel
}

void EnterSpectatingFacade::OnIntroPlayerEnd() {
  hasIntroEnded_ = true;
  StartIfReady_();
}

void EnterSpectatingFacade::SetCurrentState() {
  // TODO(battle/hud): open the SpectateControlPresenter if role_->CheckSelfIsSpectate(), else close it
}

void EnterSpectatingFacade::Leave() {
  leaveAnswer_->RegisterOnReceivedCmdEvent([this](int result) {
    if (result == 0) return onNeedExitBattle_();
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "LeaveWatchFailedInfo"});
  });
  leave_->Send();
}

void EnterSpectatingFacade::ForceQuit() {
  // TODO(battle/hud): close the control, count and detail panels
}

void EnterSpectatingFacade::StartIfReady_() {
  if (hasEntered_ && hasIntroEnded_) onNeedStartSpectate_();
}

}  // namespace zandrel
