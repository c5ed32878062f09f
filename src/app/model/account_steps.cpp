/*
 * Each `Store_` here copies one server answer into the scene's shared `AccountInfo`, overwriting
 * just the fields that the answer covers. The steps can therefore be run again singly.
 */
#include "app/model/account_steps.h"

#include "app/model/account_info.h"
#include "app/model/device_id.h"
#include "net/answer_checks.h"

namespace zandrel {

GetPlayerIDPackage GetPlayerIDQueueCommand::BuildRequest_() { return {.DeviceID = deviceId_->GetDeviceID()}; }

// An empty id, or "-1", is the server's way of saying that the device has no account yet.
void GetPlayerIDQueueCommand::Store_(const Result& result) {
  // Comes before the first assignment, so that if the check throws, the account keeps its earlier
  // values.
  CheckAnswerId(result.PlayerID, "PlayerID");
  account_->SetPlayerId(result.PlayerID);
  account_->AccountType = result.AccountType;
  // Compared by name because the answer carries the type as text.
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
