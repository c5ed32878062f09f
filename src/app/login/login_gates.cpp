#include "app/login/login_gates.h"

#include "app/login/login_views.h"
#include "app/model/game_version.h"
#include "app/web/web_page_facade.h"
#include "app/widgets/select_language_panel.h"
#include "engine/app/app.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void SelectLanguageInGameStartFacade::StartFlow(Callback<> onEnd) {
  if (record_->CheckFileIsExist()) return onEnd();
  panel_->RegisterOnPanelCloseEvent(std::move(onEnd));
  panel_->OpenPanel({.EnableCloseButton = false, .NeedDoubleCheck = false});
}

void ServiceAgreementFacade::CheckDialogActivation(Callback<> onAgree) {
  if (record_.CheckFileIsExist() && record_.Load() == kVersionMessage) return onAgree();
  const auto agree = [this, onAgree] {
    view_->Hide();
    record_.Save(kVersionMessage);
    onAgree();
  };
  view_->RegisterOnClicks(
      agree, [this] { pages_->OpenPage(WebAddressType::Terms, "ServicePageTermsButton"); },
      [this] { pages_->OpenPage(WebAddressType::Privacy, "ServicePagePrivacyButton"); });
  view_->Show();
}

void ServerStatusUpdateHandler::CheckPlayerApplicationVersion(Callback<> onPassed) {
  const auto onStatus = [=, this](const GetServerStatusResultPackage& status) {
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
