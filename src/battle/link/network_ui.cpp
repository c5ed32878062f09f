#include "battle/link/network_ui.h"

#include "framework/inject/kernel.h"
#include "net/connection/network_procedure.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(NetworkUnstableView)

void NetworkUIHandler::OpenLoseHeartbeatPanel() {
  if (!unstableView_->IsActive()) unstableView_->Show();
}

void NetworkUIHandler::CloseLoseHeartbeatPanel() {
  if (unstableView_->IsActive()) unstableView_->Hide();
}

NetworkUIHandler::NetworkUIHandler() : kernel_(Kernel::Current()) {}

void NetworkUIHandler::OpenRebootPanel(ConnectionFault fault) {
  if (kernel_ && kernel_->IsBound<NetworkConnectionPresenter>()) {
    kernel_->Get<NetworkConnectionPresenter>().GiveWayToLeavingDialog();
  }
  const bool isWrongTime = fault == ConnectionFault::CertificateDates;
  dialogs_->ShowSimpleDialog({.UseMsgKey = true,
                              .Content = isWrongTime ? "WrongTimeInfo" : "ReconnectBattle",
                              .OnClickConfirm = [this] { scenes_->SwitchScene(SceneType::Login); }});
}

}  // namespace zandrel
