// The two ways to an account, as a guest or through an outside service, and the report of the device's push token.
// Each way ends with the player in `AccountInfo`, or shows why not and leaves the device with the account it had.
#pragma once

#include <string>

#include "app/model/account_steps.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "net/protocols/account/login.h"

namespace zandrel {

class AppleIDLoginTool;
class DialogObserver;
class FaceBookLoginTool;
class GoogleLoginTool;

class CreateAccountHandler {
 public:
  // A device that has a guest account already gets that one.
  void CreateAccount(Callback<> onEnd);

 private:
  void OnCreated_(const CreateAccountResultPackage& answer);
  void OnPlayerId_(const std::string& formerDeviceId);

  Inject<CreateAccountCommand> createAccount_;
  Inject<GetPlayerIDQueueCommand> getPlayerId_;
  Inject<UpdatePlayerLangQueueCommand> updateLang_;
  Inject<DeviceIDParser> deviceId_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Callback<> onEnd_;
};

class ThirdPartyLoginFlowHandler {
 public:
  void StartLoginFlow(BindAccountType type, Callback<> onEnd);

 private:
  void OnCatchUserID_(const std::string& userId, BindAccountType type);
  void OnAnswer_(const LoginWithUserIDResultPackage& answer, BindAccountType type, const std::string& deviceId);
  void ShowFailure_();
  void OnFlowEnd_();

  Inject<GoogleLoginTool> google_;
  Inject<FaceBookLoginTool> facebook_;
  Inject<AppleIDLoginTool> apple_;
  Inject<LoginWithUserIdCommand> login_;
  Inject<UpdatePlayerLangQueueCommand> updateLang_;
  Inject<DeviceIDParser> deviceId_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Callback<> onEnd_;
};

class FCMTokenHandler {
 public:
  // Only if the player, the device or the token differ from the last report that the server accepted.
  void SendFCMTokenIfNeed();

 private:
  struct TxtData {
    std::string PlayerID;
    std::string DeviceID;
    std::string Token;
    RECORD(PlayerID, DeviceID, Token)

    bool operator==(const TxtData&) const = default;
  };

  static constexpr const char* kNobody = "-2147483648";

  void Report_(const std::string& token);

  Inject<UpdateDeviceInfoCommand> updateDeviceInfo_;
  Inject<DeviceIDParser> deviceId_;
  Inject<AccountInfo> account_;
  TxtModel<TxtData> lastReport_{"FCMToken.txt", FileForm::Items, {kNobody, kNobody, ""}};
};

}  // namespace zandrel
