/*
 * Runs the account buttons of the settings: linking to a sign-in service, signing out and deleting
 * the account. Linking is a chain of callbacks, from the service's login to the player id command
 * to the bind request, each started from the callback of the one before. Deletion asks first,
 * sends the revocation, and signs out only after the server has agreed. Open has to come before
 * the rest, as it stores the view that the answers refresh.
 */
#include "lobby/settings/account_section.h"

#include "app/model/account_info.h"
#include "app/model/device_id.h"
#include "app/platform/sign_in_facade.h"
#include "engine/app/device.h"
#include "framework/localization/localization.h"
#include "lobby/settings/settings_views.h"
#include "net/protocols/account/login.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// A sign-in service by its own name, the same in every language.
const char* ServiceName(BindAccountType type) {
  switch (type) {
    case BindAccountType::Apple:
      return "Apple";
    case BindAccountType::FB:
      return "Facebook";
    // Any type but the two above is named Google, so a further service needs its own case.
    default:
      return "Google";
  }
}

}  // namespace

void PlayerDeleteAccountHandler::DoubleCheckDeleteAccount() {
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = "DeleteAccountDoubleCheck", .OnClickConfirm = [this] { Revoke_(); }});
}

void PlayerDeleteAccountHandler::Revoke_() {
  // Told from the account's link and not from the device: an Apple-linked account on an Android
  // phone gives true. The answer is handled by this same value, even if the link changes
  // meanwhile.
  const bool isIOS = account_->GetBindType() == BindAccountType::Apple;
  revoke_->Send({.DeviceID = deviceId_->GetDeviceID(), .IsiOS = isIOS},
                [this, isIOS](const RevokeAccountResultPackage& answer) { OnRevoked_(answer.Result, isIOS); });
}

void PlayerDeleteAccountHandler::OnRevoked_(int result, bool isIOS) {
  if (result != CallResult::kSuccess) {
    const char* key =
        result == RevokeAccountResult::kNotPossibleNow ? "DeleteAccountFailedInfo" : "DeleteAccountFailed";
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
  }
  // Other accounts are done here. With an Apple link both buttons of the dialog sign out; the
  // confirm button opens the guide first.
  if (!isIOS) return logout_->Logout();

  // That service has to be told by the player.
  const auto showGuide = [this] {
    IDevice::Current().OpenUrl(webAddresses_->GetWebURL("RemovalGuide"));
    logout_->Logout();
  };
  dialogs_->ShowSimpleDialog({.UseMsgKey = true,
                              .Content = "DeleteAccountDisableInfo",
                              .OnClickClose = [this] { logout_->Logout(); },
                              .OnClickConfirm = showGuide});
}

void PlayerGameSettingAccountPresenter::Open(PlayerGameSettingAccountView& view) {
  view_ = view;
  view.GoogleButton->RegisterOnClick([this] {
    google_->RegisterFailedLoginEvent([this] { ShowBindingFailed_(); });
    SignIn_(*google_, BindAccountType::Google);
  });
  view.FacebookButton->RegisterOnClick([this] { SignIn_(*facebook_, BindAccountType::FB); });
  view.IOSButton->RegisterOnClick([this] { SignIn_(*apple_, BindAccountType::Apple); });
  view.LogoutButton->RegisterOnClick([this] { Logout_(); });
  view.DeleteButton->RegisterOnClick([this] { deleteAccount_->DoubleCheckDeleteAccount(); });
  view.RefreshBindingState(account_->GetBindType());
}

void PlayerGameSettingAccountPresenter::ShowAsRead() {
  // Does nothing until Open has given a view.
  if (view_) view_->RefreshBindingState(account_->GetBindType());
}

void PlayerGameSettingAccountPresenter::SignIn_(ThirdPartyLoginToolBase& service, BindAccountType type) {
  // Registered before Login so that the answer finds it. The user id is captured by copy, because
  // the service's string may be gone by the time the player id command ends.
  service.RegisterSuccessfullyLoginEvent([this, type](const std::string& userId) {
    getPlayerId_->RegisterOnEndOfExecuted([this, type, userId] { Bind_(type, userId); });
    getPlayerId_->Execute();
  });
  service.Login();
}

void PlayerGameSettingAccountPresenter::Bind_(BindAccountType type, const std::string& userId) {
  // The request carries the enum's name, such as FB, while the dialog below shows ServiceName's
  // Facebook.
  const std::string typeName(EnumName(type));
  bind_->Send({.DeviceID = deviceId_->GetDeviceID(), .UserID = userId, .AccountType = typeName},
              [this, type, typeName](const BindAccountUserIDResultPackage& answer) {
                // The server keeps one link: signed in again with the service that the account is linked to, as
                // by its ticked button, the account stays as it is, which is no failure.
                if (answer.Result != CallResult::kSuccess && account_->GetBindType() == type) {
                  return dialogs_->ShowSimpleDialog(
                      {.Content = texts_->GetTextByKey("BindingThirdPartyLinkedAlready", ServiceName(type))});
                }
                // What is left here is a failure for an account that isn't linked to this service.
                if (answer.Result != CallResult::kSuccess) return ShowBindingFailed_();
                // Only a success changes the local record; after a refusal both it and the shown
                // binding stay as they were.
                account_->IsBindingThirdParty = true;
                account_->AccountType = typeName;
                view_->RefreshBindingState(type);
              });
}

void PlayerGameSettingAccountPresenter::ShowBindingFailed_() {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "BindingThirdPartyFailed"});
}

// A guest account that is not linked comes back only on this device, so the question says so before its OK signs out.
void PlayerGameSettingAccountPresenter::Logout_() {
  if (account_->IsBoundThirdParty()) return logout_->Logout();
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = "SignOutUnlinkedGuest", .OnClickConfirm = [this] { logout_->Logout(); }});
}

}  // namespace zandrel
