#include "app/login/login_gates.h"

#include "app/login/login_views.h"
#include "app/model/game_version.h"
#include "app/web/web_page_facade.h"
#include "app/widgets/select_language_panel.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

std::optional<std::string> OrUnreadableDeviceId(std::optional<std::string> inPlayersFolder) {
  return inPlayersFolder ? inPlayersFolder : FindUnreadable(IDevice::DeviceIdPath());
}

}  // namespace

std::optional<std::string> FindUnreadablePlayerFile() {
  return OrUnreadableDeviceId(FindUnreadable(AccountDataPath("")));
}

std::optional<std::string> CleanUpAndFindUnreadablePlayerFile() {
  return OrUnreadableDeviceId(RemoveLeftDraftsAndFindUnreadable());
}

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

}  // namespace zandrel
