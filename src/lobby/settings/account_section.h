// What the settings' account section does: binding a service, logging out, and deleting the account.
#pragma once

#include "app/lifecycle/logout_facade.h"
#include "app/model/account_steps.h"
#include "app/model/web_addresses.h"

namespace zandrel {

class AppleIDLoginTool;
class LocalizationTextDefineModel;
class FaceBookLoginTool;
class GoogleLoginTool;
class PlayerGameSettingAccountView;
class ThirdPartyLoginToolBase;

class PlayerDeleteAccountHandler {
 public:
  void DoubleCheckDeleteAccount();

 private:
  void Revoke_();
  void OnRevoked_(int result, bool isIOS);

  Inject<RevokeAccountCommand> revoke_;
  Inject<AccountInfo> account_;
  Inject<DeviceIDParser> deviceId_;
  Inject<DialogObserver> dialogs_;
  Inject<WebAddressTable> webAddresses_;
  Inject<AccountLogoutFacade> logout_;
};

class PlayerGameSettingAccountPresenter {
 public:
  void Open(PlayerGameSettingAccountView& view);
  // Once the account is read again, as after a link whose answer went unheard: the section offers the sign-ins as the
  // server holds the account linked.
  void ShowAsRead();

 private:
  void SignIn_(ThirdPartyLoginToolBase& service, BindAccountType type);
  void Bind_(BindAccountType type, const std::string& userId);
  void ShowBindingFailed_();
  void Logout_();

  Inject<GoogleLoginTool> google_;
  Inject<FaceBookLoginTool> facebook_;
  Inject<AppleIDLoginTool> apple_;
  Inject<GetPlayerIDQueueCommand> getPlayerId_;
  Inject<BindAccountUserIDCommand> bind_;
  Inject<PlayerDeleteAccountHandler> deleteAccount_;
  Inject<AccountLogoutFacade> logout_;
  Inject<AccountInfo> account_;
  Inject<DeviceIDParser> deviceId_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Handle<PlayerGameSettingAccountView> view_;
};

}  // namespace zandrel
