#include "battle/link/network_ui.h"

#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(NetworkUnstableView)

void NetworkUIHandler::OpenLoseHeartbeatPanel() {
  if (!unstableView_->IsActive()) unstableView_->Show();
}

void NetworkUIHandler::CloseLoseHeartbeatPanel() {
  if (unstableView_->IsActive()) unstableView_->Hide();
}

void NetworkUIHandler::OpenRebootPanel() {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "ReconnectBattle", .OnClickConfirm = [this] {
                                scenes_->SwitchScene(SceneType::Login);
                              }});
}

}  // namespace zandrel
