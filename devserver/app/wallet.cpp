/*
 * Keeps an account's currencies and is where they are added and spent. One table, kPurses, ties
 * each currency type to its field in Currency and to its cap, and both the Wallet methods and the
 * test commands go through it. Bought diamonds are counted twice, in PaidDiamonds and within
 * Diamonds, so Add and TrySpend change the two together. New accounts receive their starting money
 * through Add, like any other award.
 */
#include "devserver/app/wallet.h"

#include <algorithm>
#include <limits>

#include "devserver/core/routes.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"
#include "net/protocols/account/balances.h"

namespace zandrel::devserver {
namespace {

// Lets Add work out the room left in the same way for a currency with no cap.
constexpr int kUncapped = std::numeric_limits<int>::max();
// Both the caps that Add enforces and the answer to GetCurrencyDefineCommand, so the client is
// told the limits that apply.
constexpr GetCurrencyDefineResultPackage kCaps{
    .MaxMateria = 10'000, .MaxHonorCoin = 20'000, .MaxCountryEventCoin = 20'000};
constexpr int kStartingCredits = 1000;
constexpr int kStartingDiamonds = 100;
constexpr int kRichAmount = 100'000;

// Balance is a pointer to a member, so one row serves the wallets of all accounts.
struct Purse {
  CurrencyType Type;
  int Currency::*Balance;
  int Cap = kUncapped;
};

// A type that has no row here has no balance: Balance gives 0, TrySpend gives false and Add
// throws. A new currency needs its row before it can be awarded.
constexpr Purse kPurses[] = {
    {CurrencyType::Credit, &Currency::Credits},
    {CurrencyType::Diamond, &Currency::Diamonds},
    {CurrencyType::PaidDiamond, &Currency::PaidDiamonds},
    {CurrencyType::EventCoin, &Currency::EventCoins},
    {CurrencyType::Materia, &Currency::Materias, kCaps.MaxMateria},
    {CurrencyType::SkinCoin, &Currency::SkinCoins},
    {CurrencyType::HonorCoin, &Currency::HonorCoins, kCaps.MaxHonorCoin},
    {CurrencyType::Voucher, &Currency::Vouchers},
    {CurrencyType::EvoCoin, &Currency::EvoCoins},
    {CurrencyType::EventCoin2, &Currency::EventCoins2},
    {CurrencyType::CountryEventCoin, &Currency::CountryEventCoins, kCaps.MaxCountryEventCoin},
};

// For callers to whom a missing balance is an error. Balance and TrySpend search the table
// themselves, because for them it is an ordinary case.
const Purse& PurseOf(CurrencyType type) {
  const Purse* purse = FindBy(kPurses, &Purse::Type, type);
  if (!purse) throw std::invalid_argument("That currency has no balance");
  return *purse;
}

// Capped currencies stay clear of their caps, where the game would warn of every award.
void MakeRich(Account& account) {
  Wallet& wallet = account.State<Wallet>();
  for (const Purse& purse : kPurses) {
    // Credits become 100,000, while Materia, capped at 10,000, becomes 5,000. PaidDiamond is left
    // out so that the diamonds given here don't count as bought.
    if (purse.Type != CurrencyType::PaidDiamond) wallet.*purse.Balance = std::min(kRichAmount, purse.Cap / 2);
  }
}

// server balance Diamond 50
void SetBalance(Account& account, const Words& words) {
  account.State<Wallet>().*PurseOf(ParseEnum<CurrencyType>(At(words, 0))).Balance = ParseInt(At(words, 1));
}

const Feature kWallet([](Routes& routes) {
  routes.OnNewAccount([](Account& account) {
    account.State<Wallet>().Add(CurrencyType::Credit, kStartingCredits);
    account.State<Wallet>().Add(CurrencyType::Diamond, kStartingDiamonds);
  });
  routes.On<GetPlayerCurrencyCommand>(
      [](Account& account) { return GetPlayerCurrencyResultPackage{account.State<Wallet>()}; });
  routes.On<GetCurrencyDefineCommand>([](Account&) { return kCaps; });
  routes.AccountState("rich", MakeRich);
  routes.AccountState("broke", [](Account& account) { account.State<Wallet>() = {}; });
  routes.ScriptCommand("balance", SetBalance);
});

}  // namespace

int Wallet::Balance(CurrencyType type) const {
  const Purse* purse = FindBy(kPurses, &Purse::Type, type);
  return purse ? this->*purse->Balance : 0;
}

void Wallet::Add(CurrencyType type, int amount) {
  if (amount < 0) throw std::invalid_argument("Cannot add a negative amount");
  const Purse& purse = PurseOf(type);
  int& balance = this->*purse.Balance;
  // With 9,990 Materia and an amount of 30, the room is 10, so the balance ends at 10,000 and 20
  // are lost. A balance already over its cap has no room and stays as it is, rather than being cut
  // down. The clamp needs an amount of at least 0, which the check above ensures.
  balance += std::clamp(purse.Cap - balance, 0, amount);
  // Bought diamonds are part of the total, so the same amount goes to Diamonds.
  if (type == CurrencyType::PaidDiamond) Add(CurrencyType::Diamond, amount);
}

bool Wallet::TrySpend(CurrencyType type, int amount) {
  // Comes before the search of the table, where these two have no row and would be turned down.
  if (type == CurrencyType::Free || type == CurrencyType::Ad) return true;
  const Purse* purse = FindBy(kPurses, &Purse::Type, type);
  if (!purse || amount < 0 || amount > this->*purse->Balance) return false;
  this->*purse->Balance -= amount;
  if (type == CurrencyType::PaidDiamond) Diamonds -= amount;
  // Free diamonds go first. With 100 diamonds, 30 of them bought, spending 80 leaves 20, and
  // PaidDiamonds drops from 30 to 20. Spending another currency leaves this line with nothing to
  // change.
  PaidDiamonds = std::min(PaidDiamonds, Diamonds);
  return true;
}

void Wallet::Spend(CurrencyType type, int amount, int refusal) {
  if (!TrySpend(type, amount)) throw Refusal(refusal);
}

void Wallet::Spend(const GoodsPayment& price, int refusal) {
  // A fractional price is rounded up, as balances are whole numbers.
  Spend(price.PaymentType, CeilToInt(price.Price), refusal);
}

}  // namespace zandrel::devserver
