/*
 * Looks for a player's file that can't be read, and runs the language and agreement gates. Each
 * gate calls back at once when its record suffices, and otherwise after the player has answered.
 */
#include "app/login/login_gates.h"

#include "app/login/login_views.h"
#include "app/model/game_version.h"
#include "app/web/web_page_facade.h"
#include "app/widgets/select_language_panel.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "framework/files/files.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

// A find in the player's folder wins; the device id's path is looked at only when the folder gave
// none.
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
  // That the record exists is enough; its content is not looked at here.
  if (record_->CheckFileIsExist()) return onEnd();
  panel_->RegisterOnPanelCloseEvent(std::move(onEnd));
  panel_->OpenPanel({.EnableCloseButton = false, .NeedDoubleCheck = false});
}

void ServiceAgreementFacade::CheckDialogActivation(Callback<> onAgree) {
  // A record that holds anything but the current version, such as the default "none", brings the
  // dialog up again.
  if (record_.CheckFileIsExist() && record_.Load() == kVersionMessage) return onAgree();
  // Kept first: where the record can't be saved, as another user's, the dialog stays under Can't Save, to be agreed to
  // again once it is mended.
  const auto agree = [this, onAgree] {
    try {
      record_.Save(kVersionMessage);
    } catch (const SaveError&) {
      return;
    }
    view_->Hide();
    onAgree();
  };
  view_->RegisterOnClicks(
      agree, [this] { pages_->OpenPage(WebAddressType::Terms, "ServicePageTermsButton"); },
      [this] { pages_->OpenPage(WebAddressType::Privacy, "ServicePagePrivacyButton"); });
  view_->Show();
}

}  // namespace zandrel
