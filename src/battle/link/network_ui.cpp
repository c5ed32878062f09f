/*
 * Shows and hides the unstable-link notice and raises the dialogs for a lost battle, handing a
 * link failure to the connection panel where the kernel has one bound and to a plain dialog
 * otherwise.
 */
#include "battle/link/network_ui.h"

#include "framework/inject/kernel.h"
#include "net/connection/network_procedure.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(NetworkUnstableView)

void NetworkUIHandler::OpenLoseHeartbeatPanel() {
  // Further calls while the notice is up do nothing, so a caller need not remember whether it is
  // shown.
  if (!unstableView_->IsActive()) unstableView_->Show();
}

void NetworkUIHandler::CloseLoseHeartbeatPanel() {
  if (unstableView_->IsActive()) unstableView_->Hide();
}

NetworkUIHandler::NetworkUIHandler() : kernel_(Kernel::Current()) {}

void NetworkUIHandler::OpenRebootPanel() {
  if (kernel_ && kernel_->IsBound<NetworkConnectionPresenter>()) {
    kernel_->Get<NetworkConnectionPresenter>().GiveWayToLeavingDialog();
  }
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "ReconnectBattle", .OnClickConfirm = [this] {
                                scenes_->SwitchScene(SceneType::Login);
                              }});
}

void NetworkUIHandler::OpenLinkFailedPanel(ConnectionFault fault, Callback<> onTryAgain, Callback<> onGiveUp) {
  if (kernel_ && kernel_->IsBound<NetworkConnectionPresenter>()) {
    // Returning here keeps the two dialogs exclusive. The callbacks are moved on the branch that
    // runs, so the fallback below still receives them whole.
    return kernel_->Get<NetworkConnectionPresenter>().ShowLinkError(fault, std::move(onTryAgain), std::move(onGiveUp));
  }
  dialogs_->ShowSimpleDialog(
      {.UseMsgKey = true,
       .Content = fault == ConnectionFault::CertificateDates ? "WrongTimeInfo" : "ConnectProtocolFailed",
       .OnClickClose = std::move(onGiveUp),
       .OnClickConfirm = std::move(onTryAgain)});
}

}  // namespace zandrel
