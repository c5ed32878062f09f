// The steps that fill `AccountInfo` and the currency caps. Features run them again after changing the player's
// balances, level or name.
#pragma once

#include "app/model/currency_caps.h"
#include "net/cached_define.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/steps.h"

namespace zandrel {

// A declaration is enough for the `Inject` members below; the .cpp includes the full types.
class AccountInfo;
class DeviceIDParser;

// The only step here with a request of its own, which names the device.
// `AccountInfoCommandHandler` runs it when no account was recorded.
class GetPlayerIDQueueCommand : public RequestStep<GetPlayerIDCommand> {
  Request BuildRequest_() override;
  void Store_(const Result& result) override;

  Inject<AccountInfo> account_;
  Inject<DeviceIDParser> deviceId_;
};

class GetMasterInfoQueueCommand : public RequestStep<GetMasterInfoCommand> {
  void Store_(const Result& result) override;

  Inject<AccountInfo> account_;
};

// Replaces all the balances in the account's table, not just the one that changed.
class GetPlayerCurrencyQueueCommand : public RequestStep<GetPlayerCurrencyCommand> {
  void Store_(const Result& result) override;

  Inject<AccountInfo> account_;
};

// Also refreshes the rename count and the friend code.
class GetPlayerNameQueueCommand : public RequestStep<GetPlayerNameCommand> {
  void Store_(const Result& result) override;

  Inject<AccountInfo> account_;
};

// Has no `Store_` of its own, so it leaves `AccountInfo` alone.
class UpdatePlayerLangQueueCommand : public RequestStep<UpdatePlayerLangCommand> {};

class GetCurrencyDefineQueueCommand : public StoreDefine<GetCurrencyDefineCommand, CurrencyDefineProtocolModel> {};

}  // namespace zandrel
