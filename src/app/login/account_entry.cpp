/*
 * Takes the player to an account as a guest or through Google, Facebook or Apple, then runs the
 * language update and hands control back through the callback kept in onEnd_. The guest way
 * switches the device id first and asks for the player afterwards, while the outside way records
 * the id only once the answer confirms the binding. FCMTokenHandler stands apart: it reports the
 * push token under the account and device id that are current when the token arrives.
 */
#include "app/login/account_entry.h"

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/device_id.h"
#include "app/model/game_version.h"
#include "app/model/login_state.h"
#include "app/platform/sign_in_facade.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "net/define_checker.h"
#include "net/protocols/common/call_result.h"
#include "net/retry.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

void SendNewAccountEvent(const std::string& playerId, const std::string& accountType) {
  AttributionService::SetCustomerUserId(playerId);
  AttributionService::SendEvent("af_complete_registration", {{"af_complete_registration", accountType}});
}

}  // namespace

void CreateAccountHandler::CreateAccount(Callback<> onEnd) {
  onEnd_ = std::move(onEnd);
  // A server that answers with a failure of its own was reached: the player is told that the account was not made,
  // and may ask again.
  createAccount_->SendTellingServerFailure(
      {.DeviceID = deviceId_->GetBindingVisitDeviceID(), .DeviceInfo = SystemInfoGenerator::GetSystemInfo()},
      {this, &CreateAccountHandler::OnCreated_},
      [this] { dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "CreateAccountFailed"}); });
}

void CreateAccountHandler::OnCreated_(const CreateAccountResultPackage& answer) {
  if (answer.VerifyResult) SendNewAccountEvent(answer.PlayerID, "None");
  // The capture reads the former id now, before RecordDeviceId below replaces it, so that
  // OnPlayerId_ can put it back if no player is found.
  getPlayerId_->RegisterOnEndOfExecuted([this, former = deviceId_->GetDeviceID()] { OnPlayerId_(former); });
  getPlayerId_->RegisterOnReceiveError({});
  // Must come before Execute, so that the player is looked up with the guest's id already on
  // record.
  deviceId_->RecordDeviceId(deviceId_->GetBindingVisitDeviceID());
  getPlayerId_->Execute();
}

void CreateAccountHandler::OnPlayerId_(const std::string& formerDeviceId) {
  if (!account_->IsPlayerExist()) {
    // Without this the device would keep the guest id that led to no player, and lose the account
    // it had before.
    deviceId_->RecordDeviceId(formerDeviceId);
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "CreateAccountFailed"});
  }
  LoginStateTxtModel().RecordPlayerId(account_->PlayerId());
  updateLang_->RegisterOnEndOfExecuted(onEnd_);
  SendWithRetry([this] { updateLang_->Execute(); }, [this] { onEnd_(); });
}

void ThirdPartyLoginFlowHandler::StartLoginFlow(BindAccountType type, Callback<> onEnd) {
  onEnd_ = std::move(onEnd);
  // The success callback is registered before Login starts, and holds the type by value because it
  // runs after this function may have returned.
  const auto loginWith = [this, type](ThirdPartyLoginToolBase& tool) {
    tool.RegisterSuccessfullyLoginEvent([this, type](const std::string& userId) { OnCatchUserID_(userId, type); });
    tool.Login();
  };
  switch (type) {
    case BindAccountType::Google:
      google_->RegisterFailedLoginEvent([this] { ShowFailure_(); });
      return loginWith(*google_);
    case BindAccountType::FB:
      return loginWith(*facebook_);
    case BindAccountType::Apple:
      return loginWith(*apple_);
    default:
      // No tool is started for such a type, yet the flow still ends through onEnd_, so the caller
      // is not left waiting.
      LogError(Format("Player selected login type, but has not any corresponding type, Type is: {0}", type));
      onEnd_();
  }
}

void ThirdPartyLoginFlowHandler::OnCatchUserID_(const std::string& userId, BindAccountType type) {
  // Worked out once and passed along to OnAnswer_, so the id that is recorded is the very one that
  // was sent.
  const std::string deviceId = deviceId_->GetBindingDeviceID(type, userId);
  login_->Send(
      {deviceId, SystemInfoGenerator::GetSystemInfo(), userId, EnumName(type)},
      [this, type, deviceId](const LoginWithUserIDResultPackage& answer) { OnAnswer_(answer, type, deviceId); });
}

void ThirdPartyLoginFlowHandler::OnAnswer_(const LoginWithUserIDResultPackage& answer, BindAccountType type,
                                           const std::string& deviceId) {
  // Reported ahead of the Bind check, so a new account counts even when the binding is refused.
  if (answer.IsNewAccount) SendNewAccountEvent(answer.PlayerID, answer.AccountType);
  // Nothing has been recorded up to here: a refusal leaves the device id and AccountInfo
  // untouched, and onEnd_ is not called.
  if (!answer.Bind) return ShowFailure_();
  deviceId_->RecordDeviceId(deviceId);
  account_->SetPlayerId(answer.PlayerID);
  account_->IsBindingThirdParty = true;
  account_->AccountType = EnumName(type);
  account_->IsBlocked = answer.IsBlocked;
  updateLang_->RegisterOnEndOfExecuted([this] { OnFlowEnd_(); });
  SendWithRetry([this] { updateLang_->Execute(); }, [this] { OnFlowEnd_(); });
}

void ThirdPartyLoginFlowHandler::ShowFailure_() {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "BindingThirdPartyFailed"});
}

void ThirdPartyLoginFlowHandler::OnFlowEnd_() {
  // The cached defines may be another player's: this makes the next scene request them all.
  ClientLastUpdateVersionTxtModel().Save(0);
  onEnd_();
}

void FCMTokenHandler::SendFCMTokenIfNeed() {
  lastReport_.WriteDefaultData();
  FirebaseManager::GetInstance().GetMessagingToken({this, &FCMTokenHandler::Report_});
}

void FCMTokenHandler::Report_(const std::string& token) {
  // The callback below takes a copy of this report, so what is saved is what was sent, even if the
  // account changes before the answer.
  const TxtData report{account_->PlayerId(), deviceId_->GetDeviceID(), token};
  if (report == lastReport_.Load()) return;
  updateDeviceInfo_->Send({report.PlayerID, report.DeviceID, token}, [this, report](const ResultAnswer& answer) {
    // Saved on success only: after a failure the old report still differs, and the next
    // SendFCMTokenIfNeed sends again.
    answer.Result == CallResult::kSuccess ? lastReport_.Save(report) : LogError("UpdateDeviceInfo Failed");
  });
}

}  // namespace zandrel
