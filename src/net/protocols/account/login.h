// Finding, creating, binding and revoking an account, and what the device reports about itself.
#pragma once

#include <string>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/bind_account_type.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// A sign-in can start from the device alone: this request needs no player, and its answer tells
// whether the device already has one. If it has none, `CreateAccount` makes a guest account and
// `LoginWithUserID` goes through an outside one; both answer with the `PlayerID` that the binding,
// revoking and updating requests below carry.
struct GetPlayerIDPackage {
  std::string DeviceID;
  RECORD(DeviceID)
};
struct GetPlayerIDResultPackage {
  std::string DeviceID;
  // Test for both forms: a check for empty text alone would take "-1" for a real player. The
  // default is empty, so an unfilled answer also reads as no account.
  std::string PlayerID;  // "-1" or empty when the device has no account
  std::string AccountType;
  bool IsBlocked = false;
  int CurrentDataVersion = 0;
  bool EnableAD = false;
  RECORD(DeviceID, PlayerID, AccountType, IsBlocked, CurrentDataVersion, EnableAD)
};
using GetPlayerIDCommand = Command<"GetPlayerID", Server::App, GetPlayerIDPackage, GetPlayerIDResultPackage>;

// Makes a guest account for the device.
struct CreateAccountPackage {
  std::string DeviceID;
  std::string DeviceInfo;
  RECORD(DeviceID, DeviceInfo)
};
struct CreateAccountResultPackage {
  std::string DeviceID;
  std::string PlayerID;
  // Starts false, so an answer that was never filled in doesn't pass as verified.
  bool VerifyResult = false;
  RECORD(DeviceID, PlayerID, VerifyResult)
};
using CreateAccountCommand = Command<"CreateAccount", Server::App, CreateAccountPackage, CreateAccountResultPackage>;

// Signs in through an outside account.
struct LoginWithUserIDPackage {
  std::string DeviceID;
  std::string DeviceInfo;
  std::string UserID;  // the outside account's id
  std::string AccountType;
  RECORD(DeviceID, DeviceInfo, UserID, AccountType)
};
struct LoginWithUserIDResultPackage {
  // Success is `true` here, whereas `BindAccountUserID` answers with a `Result` whose success is
  // 0; the two can't share one check.
  bool Bind = false;  // the sign-in succeeded
  std::string PlayerID;
  std::string AccountType;
  bool IsBlocked = false;
  bool IsNewAccount = false;
  RECORD(Bind, PlayerID, AccountType, IsBlocked, IsNewAccount)
};
using LoginWithUserIdCommand =
    Command<"LoginWithUserID", Server::App, LoginWithUserIDPackage, LoginWithUserIDResultPackage>;

// Binds the player's account to an outside one.
struct BindAccountUserIDPackage {
  std::string DeviceID;
  std::string PlayerID;
  // The outside account's id, as in `LoginWithUserIDPackage`, while `PlayerID` is the game's own.
  // Both are plain strings, so swapping them still compiles.
  std::string UserID;
  std::string AccountType;
  RECORD(DeviceID, PlayerID, UserID, AccountType)
};
using BindAccountUserIDResultPackage = ResultAnswer;
using BindAccountUserIDCommand =
    Command<"BindAccountUserID", Server::App, BindAccountUserIDPackage, BindAccountUserIDResultPackage>;

struct RevokeAccountPackage {
  std::string DeviceID;
  std::string PlayerID;
  // Follows the account, not the device: an Apple account used on an Android phone sends true, and
  // a Google account on an iPhone sends false.
  bool IsiOS = false;  // the account's BindAccountType is Apple
  RECORD(DeviceID, PlayerID, IsiOS)
};
// Joins the shared codes of `CallResult`: 0 is success and 1 a plain refusal. This one is
// negative, so a test for `Result > 0` would miss it.
struct RevokeAccountResult {
  static constexpr int kNotPossibleNow = -1;
};
using RevokeAccountResultPackage = ResultAnswer;  // `RevokeAccountResult`
using RevokeAccountCommand = Command<"RevokeAccount", Server::App, RevokeAccountPackage, RevokeAccountResultPackage>;

// `PlayerID` comes before `DeviceID` here, the reverse of `RevokeAccountPackage`, so set the
// fields by name when copying code between the two.
struct UpdatePlayerClientVersionPackage {
  std::string PlayerID;
  std::string DeviceID;
  int ClientVersion = 0;  // the build number
  RECORD(PlayerID, DeviceID, ClientVersion)
};
// Carries the same three fields as the request and no `Result`, so there is no code to test for
// success.
struct UpdatePlayerClientVersionResultPackage {
  std::string PlayerID;
  std::string DeviceID;
  int ClientVersion = 0;
  RECORD(PlayerID, DeviceID, ClientVersion)
};
using UpdatePlayerClientVersionProtocolCommand =
    Command<"UpdatePlayerClientVersion", Server::App, UpdatePlayerClientVersionPackage,
            UpdatePlayerClientVersionResultPackage>;

struct UpdateDeviceInfoPackage {
  std::string PlayerID;
  std::string DeviceID;
  std::string FCMToken;  // the device's push token
  RECORD(PlayerID, DeviceID, FCMToken)
};
using UpdateDeviceInfoResultPackage = ResultAnswer;
using UpdateDeviceInfoCommand =
    Command<"UpdateDeviceInfo", Server::App, UpdateDeviceInfoPackage, UpdateDeviceInfoResultPackage>;

struct UpdatePlayerLangPackage {
  std::string PlayerID;
  std::string Lang;
  RECORD(PlayerID, Lang)
};
using UpdatePlayerLangResultPackage = ResultAnswer;
using UpdatePlayerLangCommand =
    Command<"UpdatePlayerLang", Server::App, UpdatePlayerLangPackage, UpdatePlayerLangResultPackage>;

}  // namespace zandrel
