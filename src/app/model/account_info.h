// The logged-in player, as every feature sees them. One for each scene.
#pragma once

#include <string>

#include "net/protocols/common/bind_account_type.h"
#include "net/protocols/common/currency.h"

namespace zandrel {

// Lets a developer play as another player.
struct LoginWithSpecificAccountInfo {
  bool LoginWithSpecificAccountPlayerId = false;
  std::string SpecificAccountPlayerId;
};

class AccountInfo {
 public:
  const std::string& PlayerId() const;
  void SetPlayerId(std::string playerId) { playerId_ = std::move(playerId); }
  void LoginWithSpecificAccountPlayerID(LoginWithSpecificAccountInfo info) { specificAccount_ = std::move(info); }
  bool IsPlayerExist() const;

  bool IsBoundThirdParty() const { return IsBindingThirdParty; }
  BindAccountType GetBindType() const;

  void SetCurrency(const Currency& currency);
  // 0 for what has no balance, such as real money.
  int GetCurrentCurrency(CurrencyType type) const;

  // Takes over what an earlier scene learned at login. The name, avatar and area, and any override, stay.
  void PasteAccountValue(const AccountInfo& other);

  int AvatarId = 0;  // a hero id
  std::string Name;
  int ModifyCount = 0;  // renames made so far
  int Area = 0;         // of the arena's local ranking board

  int CurrentCredits = 0;
  int CurrentDiamonds = 0;
  int CurrentPaidDiamonds = 0;
  int CurrentEventCoins = 0;
  int CurrentMaterias = 0;
  int CurrentSkinCoins = 0;
  int CurrentHonorCoins = 0;
  int CurrentVouchers = 0;
  int CurrentEvoCoins = 0;
  int CurrentEventCoins2 = 0;
  int CurrentCountryEventCoins = 0;

  int PlayerLv = 0;
  int Exp = 0;              // within the level
  std::string AccountType;  // the name of a BindAccountType
  bool IsBindingThirdParty = false;
  bool IsBlocked = false;
  bool EnableAd = false;
  std::string FriendInviteCode;  // also the player's tag in guilds and rankings

 private:
  std::string playerId_;
  LoginWithSpecificAccountInfo specificAccount_;
};

}  // namespace zandrel
