/*
 * Asks two questions in turn, and the caller's callback fires only when both come out clear. The
 * maintenance question is sent from within the first answer, so an outdated build gets the update
 * panel and never reaches it.
 */
#include "app/login/server_status_handler.h"

#include "app/login/login_views.h"
#include "app/model/game_version.h"
#include "engine/app/app.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void ServerStatusUpdateHandler::CheckPlayerApplicationVersion(Callback<> onPassed) {
  const auto onStatus = [=, this](const GetServerStatusResultPackage& status) {
    // An equal version passes: with 120 available, build 119 stops here and 120 goes on.
    if (GameVersionGetter::GetSVNNumber() < status.AvailableClientVersion) return updatePanel_->Show();
    CheckMaintenance_(onPassed);
  };
  getStatus_->Send({}, onStatus);
}

void ServerStatusUpdateHandler::CheckMaintenance_(Callback<> onPassed) {
  const auto onStatus = [this, onPassed](const GetMaintenanceStatusResultPackage& status) {
    if (!status.Maintaining) return onPassed();
    dialogs_->ShowSimpleDialog({.Content = status.Description, .OnClickConfirm = [] { App::Current().Quit(); }});
  };
  getMaintenance_->Send({}, onStatus);
}

}  // namespace zandrel
