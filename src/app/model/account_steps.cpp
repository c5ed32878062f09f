#include "app/model/account_steps.h"

#include "app/model/account_info.h"
#include "app/model/device_id.h"

namespace zandrel {

GetPlayerIDPackage GetPlayerIDQueueCommand::BuildRequest_() { return {.DeviceID = deviceId_->GetDeviceID()}; }

void GetPlayerIDQueueCommand::Store_(const Result& result) {
  account_->SetPlayerId(result.PlayerID);
  account_->AccountType = result.AccountType;
  account_->IsBindingThirdParty = result.AccountType != EnumName(BindAccountType::None);
  account_->IsBlocked = result.IsBlocked;
  account_->EnableAd = result.EnableAD;
}

void GetMasterInfoQueueCommand::Store_(const Result& result) {
  account_->PlayerLv = result.Lv;
  account_->Exp = result.Exp;
}

void GetPlayerCurrencyQueueCommand::Store_(const Result& result) { account_->SetCurrency(result.Currency); }

void GetPlayerNameQueueCommand::Store_(const Result& result) {
  account_->Name = result.Name;
  account_->ModifyCount = result.ModifyCount;
  account_->FriendInviteCode = result.FriendCode;
}

}  // namespace zandrel
