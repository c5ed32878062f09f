// Signing in, the player's name and level, and the login bundle that other features extend.
#include "devserver/app/accounts.h"

#include <algorithm>

#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "engine/base/checked.h"
#include "engine/text/unicode.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/lobby/login_data.h"

namespace zandrel::devserver {
namespace {

// Stands in for an account's ID wherever a sign-in leads to no account: GetPlayerID sends it for
// an unknown device, and LoginWithUserID for a user that it turns down.
constexpr const char* kNoPlayer = "-1";
// The type of an account that no outside user is bound to. BindAccountUserID compares with it, so
// an account of another type can't be bound a second time.
constexpr const char* kGuest = "None";
constexpr const char* kRefusedUser = "refused";  // Type it into the sandbox sheet to see a sign-in turned down.
constexpr int kMaxNameLength = 16;
constexpr int kNewPlayerDays = 7;
// Indexed by the renames made so far, with the last price repeating from then on. The client is
// sent this same list by GetModifierNameDefineCommand, so the prices it shows and the prices
// charged stay equal.
const std::vector<int> kRenamePrices = {0, 100, 200, 500};

// How a player is recognized at sign-in. One account may list several devices, while it has a
// single outside user, which is the pair of AccountType and UserID.
struct SignIn {
  std::vector<std::string> DeviceIDs;
  std::string AccountType = kGuest;
  std::string UserID;
  bool IsBlocked = false;
  RECORD(DeviceIDs, AccountType, UserID, IsBlocked)
};

// Goes through the realm's accounts one by one and returns the first that passes, or null. The
// first is enough because MoveDevice and BindAccountUserID keep a device or an outside user from
// leading to two accounts.
template <class Test>
Account* FindBySignIn(Realm& realm, Test test) {
  for (Account* account : realm.Accounts()) {
    if (test(account->State<SignIn>())) return account;
  }
  return nullptr;
}

Account* FindByDevice(Realm& realm, const std::string& deviceId) {
  return FindBySignIn(realm, [&](const SignIn& signIn) { return Contains(signIn.DeviceIDs, deviceId); });
}

// Both parts have to match, since the same UserID under another account type is a different
// person.
Account* FindByUser(Realm& realm, const std::string& type, const std::string& userId) {
  return FindBySignIn(realm,
                      [&](const SignIn& signIn) { return signIn.AccountType == type && signIn.UserID == userId; });
}

// False for an empty ID, for the sandbox's refused user, and for a type that names no provider.
// Text that is no BindAccountType at all falls back to None through value_or, so it is turned down
// just like a guest.
bool IsOutsideUser(const std::string& type, const std::string& userId) {
  return !userId.empty() && userId != kRefusedUser &&
         TryParseEnum<BindAccountType>(type).value_or(BindAccountType::None) != BindAccountType::None;
}

// A device leads to one account only.
void MoveDevice(const std::string& deviceId, Account& account) {
  // An empty ID would be shared by all clients that send none, and would lead them to one
  // another's account.
  if (deviceId.empty()) throw StatusError(StatusError::kBadRequest, "No DeviceID");
  // Taking the device away first also covers a device that this account already has: it is erased
  // and added back, so it stays listed once.
  if (Account* former = FindByDevice(account.GetRealm(), deviceId))
    std::erase(former->State<SignIn>().DeviceIDs, deviceId);
  account.State<SignIn>().DeviceIDs.push_back(deviceId);
}

// Changes nothing. An unknown device is answered with kNoPlayer and the defaults of a fresh
// SignIn, which are a guest's type and no block.
GetPlayerIDResultPackage GetPlayerID(Realm& realm, const GetPlayerIDPackage& request) {
  Account* account = FindByDevice(realm, request.DeviceID);
  const SignIn signIn = account ? account->State<SignIn>() : SignIn{};
  return {.DeviceID = request.DeviceID,
          .PlayerID = account ? account->Id() : kNoPlayer,
          .AccountType = signIn.AccountType,
          .IsBlocked = signIn.IsBlocked,
          .EnableAD = true};
}

// Repeating the call from the same device gives the same account again, with VerifyResult false,
// so a client that retries doesn't leave a second account behind.
CreateAccountResultPackage CreateAccount(Realm& realm, const CreateAccountPackage& request) {
  Account* known = FindByDevice(realm, request.DeviceID);
  Account& account = known ? *known : realm.CreateAccount();
  MoveDevice(request.DeviceID, account);
  return {.DeviceID = request.DeviceID, .PlayerID = account.Id(), .VerifyResult = !known};
}

// The outside user decides the account, not the device. If device D is on guest account A and
// signs in as a user of account B, D moves to B and A keeps its progress without that device. An
// unknown user gets a new account; keeping a guest's progress is what BindAccountUserID is for.
LoginWithUserIDResultPackage LoginWithUserID(Realm& realm, const LoginWithUserIDPackage& request) {
  if (!IsOutsideUser(request.AccountType, request.UserID)) return {.PlayerID = kNoPlayer, .AccountType = kGuest};
  Account* known = FindByUser(realm, request.AccountType, request.UserID);
  Account& account = known ? *known : realm.CreateAccount();
  MoveDevice(request.DeviceID, account);
  SignIn& signIn = account.State<SignIn>();
  // For a known account these two lines write what is already there, as FindByUser matched on
  // both; they matter for a new one.
  signIn.AccountType = request.AccountType;
  signIn.UserID = request.UserID;
  return {.Bind = true,
          .PlayerID = account.Id(),
          .AccountType = signIn.AccountType,
          .IsBlocked = signIn.IsBlocked,
          .IsNewAccount = !known};
}

// Turns a guest account into an outside user's and keeps all its other state. It refuses if the
// user is not a valid outside one, if the account is bound already, or if another account has that
// user, since FindByUser could then find either.
ResultAnswer BindAccountUserID(Account& account, const BindAccountUserIDPackage& request) {
  SignIn& signIn = account.State<SignIn>();
  if (!IsOutsideUser(request.AccountType, request.UserID) || signIn.AccountType != kGuest ||
      FindByUser(account.GetRealm(), request.AccountType, request.UserID)) {
    throw Refusal();
  }
  signIn.AccountType = request.AccountType;
  signIn.UserID = request.UserID;
  MoveDevice(request.DeviceID, account);
  return {};
}

// The request has to name a device that is listed on the account, or the account stays and the
// client gets kNotPossibleNow.
ResultAnswer RevokeAccount(Account& account, const RevokeAccountPackage& request) {
  if (!Contains(account.State<SignIn>().DeviceIDs, request.DeviceID))
    throw Refusal(RevokeAccountResult::kNotPossibleNow);
  account.GetRealm().DeleteAccount(account);
  return {};
}

bool IsAllowedName(const std::string& name) {
  // The byte is taken as unsigned because the bytes of non-ASCII characters in UTF-8 are 128 and
  // up. As signed chars they would be negative, pass for blanks, and rule out such names. The test
  // catches control characters as well as the space.
  const bool hasBlank = std::ranges::any_of(name, [](unsigned char byte) { return byte <= ' '; });
  return !name.empty() && !hasBlank && CharacterCount(name) <= kMaxNameLength;
}

// A refusal carries the name that stays.
NameAnswer CreatePlayerName(Account& account, const NameRequest& request) {
  Profile& profile = account.State<Profile>();
  // This sets a first name, free of charge. An account that has a name keeps it here and goes
  // through ModifyPlayerName, which charges for the change.
  const bool isAccepted = profile.Name.empty() && IsAllowedName(request.Name);
  if (isAccepted) profile.Name = request.Name;
  return {.PlayerID = account.Id(), .Name = profile.Name, .Result = isAccepted ? 0 : 1};
}

NameAnswer ModifyPlayerName(Account& account, const NameRequest& request) {
  Profile& profile = account.State<Profile>();
  // Checked before the payment, so that a name that isn't allowed costs nothing.
  if (!IsAllowedName(request.Name)) throw Refusal();
  // With ModifyCount 0 the price is 0, with 1 it is 100, with 2 it is 200, and with 3 it is 500.
  // With 7, the smaller of 7 and 3 picks 500 again.
  const int price = At(kRenamePrices, std::min(profile.ModifyCount, Count(kRenamePrices) - 1));
  // Throws if the diamonds are short, which leaves the name and the count below as they were.
  account.State<Wallet>().Spend(CurrencyType::Diamond, price);
  profile.Name = request.Name;
  ++profile.ModifyCount;
  return {.PlayerID = account.Id(), .Name = profile.Name};
}

// ModifyCount goes along because it is the index into kRenamePrices, from which the price of the
// next rename follows.
GetPlayerNameResultPackage GetPlayerName(Account& account) {
  const Profile& profile = account.State<Profile>();
  return {profile.Name, profile.AvatarID, account.Tag(), profile.ModifyCount};
}

GetMasterInfoResultPackage GetMasterInfo(Account& account) {
  const Profile& profile = account.State<Profile>();
  return {account.Id(), profile.Lv, profile.Exp};
}

GetLoginDataResultPackage GetLoginData(Account& account) {
  const Profile& profile = account.State<Profile>();
  // An account made on the 1st at noon counts as new until just before noon on the 8th. The span
  // runs from the moment of creation, not from midnight.
  return {.IsNewPlayer = account.Now() < profile.CreatedAt.AddDays(kNewPlayerDays),
          .NameInfo = {profile.Name, profile.AvatarID, account.Tag()},
          .MasterInfo = {profile.Lv, profile.Exp},
          .Currency = account.State<Wallet>()};
}

// The one place here that sets CreatedAt, from which GetLoginData works out IsNewPlayer.
void WelcomeNewAccount(Account& account) { account.State<Profile>().CreatedAt = account.Now(); }

// Handlers that take a Realm look up or create the account themselves, since the caller may have
// none yet. Those that take an Account are handed the caller's.
const Feature kAccounts([](Routes& routes) {
  routes.OnNewAccount(WelcomeNewAccount);
  routes.On<GetPlayerIDCommand>(GetPlayerID);
  routes.On<CreateAccountCommand>(CreateAccount);
  routes.On<LoginWithUserIdCommand>(LoginWithUserID);
  routes.On<BindAccountUserIDCommand>(BindAccountUserID);
  routes.On<RevokeAccountCommand>(RevokeAccount);
  routes.On<CreatePlayerNameCommand>(CreatePlayerName);
  routes.On<ModifyPlayerNameCommand>(ModifyPlayerName);
  routes.On<GetPlayerNameCommand>(GetPlayerName);
  routes.On<GetMasterInfoCommand>(GetMasterInfo);
  routes.On<GetLoginDataCommand>(GetLoginData);
  routes.On<GetModifierNameDefineCommand>([](Account&) { return GetModifierNameDefineResultPackage{{kRenamePrices}}; });
  routes.On<UpdatePlayerLangCommand>([](Account& account, const UpdatePlayerLangPackage& request) {
    account.State<Profile>().Lang = request.Lang;
    return ResultAnswer{};
  });
  // Echoes the request and stores nothing.
  routes.On<UpdatePlayerClientVersionProtocolCommand>([](Account&, const UpdatePlayerClientVersionPackage& request) {
    return UpdatePlayerClientVersionResultPackage{request.PlayerID, request.DeviceID, request.ClientVersion};
  });
  // This server sends no push messages, so it has no use for the token.
  routes.On<UpdateDeviceInfoCommand>([](Account&) { return ResultAnswer{}; });

  // Both sign-in answers, GetPlayerID's and LoginWithUserID's, report this flag.
  routes.AccountState("blocked", [](Account& account) { account.State<SignIn>().IsBlocked = true; });
  // With the name gone, CreatePlayerName accepts one again. ModifyCount stays, so the price of the
  // next rename doesn't start over.
  routes.AccountState("nameless", [](Account& account) { account.State<Profile>().Name.clear(); });
});

}  // namespace
}  // namespace zandrel::devserver
