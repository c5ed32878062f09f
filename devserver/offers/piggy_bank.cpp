// The piggy bank: a week from the player's first look, it gains 150 diamonds of worth with each battle won, up to
// 3,000, and can be bought for 4.99 dollars once it holds 1,000, for what it holds then.
#include <algorithm>
#include <optional>
#include <string>

#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "devserver/store/cash.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"
#include "net/protocols/offers/piggy_bank.h"

namespace zandrel::devserver {
namespace {

// Keeps one bank per account, made on first access, and sells its contents as diamonds. Battles
// won raise the stored amount until the bank is full or bought. The amount is also written as text
// for the cash product, and Deliver reads an order's own amount back, so the sum granted can
// differ from what the bank holds by then. Each path goes through BankOf, which sets the start
// date that the window is measured from.
constexpr int kFullAmount = 3000;
constexpr int kPurchasableAmount = 1000;
constexpr int kGainOfAWin = 150;
// Above the purchasable amount, so a new bank can be bought at once; ten wins take it from 1,500
// to 3,000.
constexpr int kFirstAmount = 1500;
constexpr float kPrice = 4.99f;
constexpr const char* kProductId = "piggybank";

struct PiggyBank {
  DateTime Start;
  int Stored = kFirstAmount;
  bool IsPurchased = false;
  RECORD(Start, Stored, IsPurchased)
};

PiggyBank& BankOf(Account& account) {
  PiggyBank& bank = account.State<PiggyBank>();
  // A default DateTime means not started yet, so whichever call comes first, even a lost battle's
  // event, fixes the window. Start is the midnight of the day before: a first access on the 10th
  // gives the 9th.
  if (bank.Start == DateTime()) bank.Start = account.Now().Date().AddDays(-1);
  return bank;
}

AwardDefine Worth(int stored) {
  return {.AwardType = static_cast<int>(CommonAwardType::Diamond), .AwardNumber = stored};
}

bool IsRunning(Account& account) {
  const PiggyBank& bank = BankOf(account);
  // The end is exclusive. With a start on the 9th it is midnight as the 17th begins, which leaves
  // the 10th to the 16th as seven full days.
  return account.Now() >= bank.Start && account.Now() < bank.Start.AddDays(8);
}

GetPiggyBankStateResultPackage StateOf(Account& account) {
  const PiggyBank& bank = BankOf(account);
  using enum PiggyBankPurchaseState;
  return {.Scheduled = true,
          .Define = {.ID = 1,
                     .StartTime = TimeText(bank.Start),
                     .EndTime = TimeText(bank.Start.AddDays(8)),
                     .Price = kPrice,
                     .StoredType = static_cast<int>(CommonAwardType::Diamond),
                     .StoreAmount = kFullAmount,
                     .ClaimAwards = {Worth(bank.Stored)}},
          .StoredCurrency = bank.Stored,
          .PurchaseState = bank.IsPurchased                    ? AlreadyPurchase
                           : bank.Stored >= kPurchasableAmount ? CanPurchase
                                                               : CanNotPurchase};
}

// A payment buys what the bank held as it was taken, whatever the bank holds at its delivery or whether a later
// payment broke it first; in vouchers, what it holds now.
CashGoods Goods(const std::string& payload) {
  return {.ProductID = kProductId,
          .Price = kPrice,
          .Deliver =
              [payload](Account& account) {
                PiggyBank& bank = BankOf(account);
                const std::optional<CashOrder> order = OrderOf(account, payload);
                // An order whose Sale reads 1500 grants 1,500 even if the bank has since grown to
                // 1,800. Without an order for the payload, or with nothing in its Sale, the
                // present amount counts.
                const int worth = order && !order->Sale.empty() ? ParseInt(order->Sale) : bank.Stored;
                // Stored is left as it is; this flag alone stops further gains and sales.
                bank.IsPurchased = true;
                return GrantAwards(account, {Worth(worth)});
              },
          .IsOnSale =
              [](Account& account) {
                const PiggyBank& bank = BankOf(account);
                return !bank.IsPurchased && bank.Stored >= kPurchasableAmount && IsRunning(account);
              }};
}

const Feature kPiggyBank([](Routes& routes) {
  // The callback writes the amount in the form that Deliver parses from Sale, so the two must
  // change together.
  AddCashProduct({IAPProductType::PiggyBank, 0, kProductId},
                 [](Account& account) { return std::to_string(BankOf(account).Stored); });
  AddResumableGoods(ServerStoreType::PiggyBank, [](Account&, const ResumePurchasePackage& request) {
    return std::optional<CashGoods>(Goods(request.Payload));
  });
  routes.On<GetPiggyBankStateCommand>(StateOf);
  routes.On<PurchasePiggyBankItemCommand>([](Account& account, const PurchasePiggyBankItemPackage& request) {
    // The same payload goes to Goods and to PayInCash, since Deliver looks up the order by it.
    const CashGoods goods = Goods(request.Payload);
    return PayInCash<PurchasePiggyBankItemResultPackage>(
        account, request.Payload, goods, [](const std::vector<PurchasePackDefine>& awards) {
          return PurchasePiggyBankItemResultPackage{.AppliedAwards = awards};
        });
  });
  routes.OnEvent<BattleFinished>([](Account& account, const BattleFinished& finished) {
    PiggyBank& bank = BankOf(account);
    if (bank.IsPurchased || finished.Battle.ResultOf(finished.PlayerIndex) != BattleResult::Win) return;
    // Capped at full: 2,900 and a win make 3,000, not 3,050.
    bank.Stored = std::min(kFullAmount, bank.Stored + kGainOfAWin);
  });
  // server piggy-bank N: the bank holds N.
  routes.ScriptCommand("piggy-bank",
                       [](Account& account, const Words& words) { BankOf(account).Stored = std::stoi(At(words, 0)); });
});

}  // namespace
}  // namespace zandrel::devserver
