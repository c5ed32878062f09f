// Real money on the local server. A purchase is paid in vouchers or with a receipt of the sandbox's ledger; the sandbox
// sheet gets its receipts here, bound to the player and the product, and settled by the purchase that delivers them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devserver/core/realm.h"
#include "framework/records/json.h"
#include "net/protocols/store/cash.h"

namespace zandrel::devserver {

inline constexpr const char* kVoucherPayload = "Voucher";

// Goods with a dollar price. A payment taken is never refused: `Deliver` gives what was paid for whatever the offer has
// become since, a day turned, a schedule ended, a limit reached or the goods held already, while only a new sale, in
// vouchers, is asked `IsOnSale` first.
struct CashGoods {
  std::string ProductID;  // the platform store's
  float Price = 0;        // in dollars
  std::function<std::vector<PurchasePackDefine>(Account&)> Deliver;
  std::function<bool(Account&)> IsOnSale;  // Empty for goods always on sale.
};

// What a sale fixed as its receipt was issued, for goods whose worth moves: the text that the product's `FixSale` gave.
struct CashOrder {
  std::string ProductID;
  std::string Sale;
};

// Raised for a receipt's payment, once, as its goods are delivered. Vouchers are not real money.
struct PaidInCash {
  int Cents = 0;
};

// Adds a product to the answer of "GetCashProductIDDefine". Called as a feature adds its routes. `fixSale` tells, as
// the payment is taken, what of the offer the receipt pays for, where that moves.
using FixSale = std::function<std::string(Account&)>;
void AddCashProduct(const CashProductIDDefine& product, FixSale fixSale = {});
// The receipt's product and what its sale fixed; none for vouchers or a receipt that isn't the account's.
std::optional<CashOrder> OrderOf(Account& account, const std::string& payload);
// Goods that a payment finds held already, such as a ticket that a later payment delivered, are paid back in vouchers,
// which buy again what real money buys.
std::vector<PurchasePackDefine> PayBackInVouchers(Account& account, float price);
const std::string& CashProductId(IAPProductType type, int goodsId);  // Throws for goods that aren't sold for money.

// How "ResumePurchase" finds what a record of this kind was for; empty for goods that don't exist.
using CashGoodsFinder = std::function<std::optional<CashGoods>(Account&, const ResumePurchasePackage&)>;
void AddResumableGoods(ServerStoreType type, CashGoodsFinder finder);

// The receipts issued to the account, oldest first.
std::vector<std::string> IssuedReceipts(Account& account);
// What the sandbox has charged the account in all, in cents, for the receipts that delivered their goods.
int CentsCharged(Account& account);

namespace detail {
// Spends the vouchers for goods on sale, or checks the receipt: the answer it settled before, or none if it is still to
// be delivered.
std::optional<std::string> Pay(Account& account, const std::string& payload, const CashGoods& goods);
// The receipt keeps its answer, and what its delivery gave, for a restore that asks of it again.
void Settle(Account& account, const std::string& payload, const std::string& answer,
            const std::vector<PurchasePackDefine>& awards);
}  // namespace detail

// Pays for the goods and delivers them in the same call: `answerOf` builds the answer around what the delivery gave. A
// receipt that was settled already gives the answer that it gave then, and pays nothing again; a receipt of another
// player or product is refused.
template <class Answer>
Answer PayInCash(Account& account, const std::string& payload, const CashGoods& goods,
                 const std::function<Answer(const std::vector<PurchasePackDefine>&)>& answerOf) {
  if (const std::optional<std::string> settled = detail::Pay(account, payload, goods))
    return FromJson<Answer>(*settled);
  const std::vector<PurchasePackDefine> awards = goods.Deliver(account);
  Answer answer = answerOf(awards);
  detail::Settle(account, payload, ToJson(answer), awards);
  return answer;
}

}  // namespace zandrel::devserver
