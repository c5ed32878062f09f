/*
 * Holds the player's identity and balances. One table ties each currency type to its field here
 * and its field in the server's package, and storing, reading and copying balances all loop over
 * it. The id is read through `PlayerId()`, where a developer's override wins, so the existence
 * check and the copy both see the overridden id.
 */
#include "app/model/account_info.h"

namespace zandrel {
namespace {

// What the server answers for a device without an account.
constexpr std::string_view kNoPlayerId = "-1";

struct Balance {
  CurrencyType Type;
  int AccountInfo::*Held;
  int Currency::*Sent;
};

// A currency without a row here is skipped by `SetCurrency` and `PasteAccountValue`, and
// `GetCurrentCurrency` answers 0 for it.
constexpr Balance kBalances[] = {
    {CurrencyType::Credit, &AccountInfo::CurrentCredits, &Currency::Credits},
    {CurrencyType::Diamond, &AccountInfo::CurrentDiamonds, &Currency::Diamonds},
    {CurrencyType::PaidDiamond, &AccountInfo::CurrentPaidDiamonds, &Currency::PaidDiamonds},
    {CurrencyType::EventCoin, &AccountInfo::CurrentEventCoins, &Currency::EventCoins},
    {CurrencyType::Materia, &AccountInfo::CurrentMaterias, &Currency::Materias},
    {CurrencyType::SkinCoin, &AccountInfo::CurrentSkinCoins, &Currency::SkinCoins},
    {CurrencyType::HonorCoin, &AccountInfo::CurrentHonorCoins, &Currency::HonorCoins},
    {CurrencyType::Voucher, &AccountInfo::CurrentVouchers, &Currency::Vouchers},
    {CurrencyType::EvoCoin, &AccountInfo::CurrentEvoCoins, &Currency::EvoCoins},
    {CurrencyType::EventCoin2, &AccountInfo::CurrentEventCoins2, &Currency::EventCoins2},
    {CurrencyType::CountryEventCoin, &AccountInfo::CurrentCountryEventCoins, &Currency::CountryEventCoins},
};

}  // namespace

// The flag alone decides: when it is set with an empty specific id, the result is empty and the
// player counts as not existing.
const std::string& AccountInfo::PlayerId() const {
  return specificAccount_.LoginWithSpecificAccountPlayerId ? specificAccount_.SpecificAccountPlayerId : playerId_;
}

bool AccountInfo::IsPlayerExist() const { return !PlayerId().empty() && PlayerId() != kNoPlayerId; }

BindAccountType AccountInfo::GetBindType() const {
  // Not TryParseEnum, which would take a number as well.
  for (const BindAccountType type : EnumValues<BindAccountType>()) {
    if (EnumName(type) == AccountType) return type;
  }
  // An empty or unknown type name ends here, and so does a number sent as text, such as "1".
  return BindAccountType::None;
}

void AccountInfo::SetCurrency(const Currency& currency) {
  for (const Balance& balance : kBalances) this->*balance.Held = currency.*balance.Sent;
}

int AccountInfo::GetCurrentCurrency(CurrencyType type) const {
  for (const Balance& balance : kBalances) {
    if (balance.Type == type) return this->*balance.Held;
  }
  return 0;
}

void AccountInfo::PasteAccountValue(const AccountInfo& other) {
  // Copies the id in effect, not the stored one: if the other account has "12" overridden by "77",
  // "77" becomes the plain id here. An override on this account still wins afterwards.
  playerId_ = other.PlayerId();
  for (const Balance& balance : kBalances) this->*balance.Held = other.*balance.Held;
  PlayerLv = other.PlayerLv;
  Exp = other.Exp;
  AccountType = other.AccountType;
  IsBindingThirdParty = other.IsBindingThirdParty;
  IsBlocked = other.IsBlocked;
  EnableAd = other.EnableAd;
  FriendInviteCode = other.FriendInviteCode;
}

}  // namespace zandrel
