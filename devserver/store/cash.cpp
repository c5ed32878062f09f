#include "devserver/store/cash.h"

#include <openssl/rand.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <stdexcept>

#include "app/platform/sandbox_store.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel::devserver {
namespace {

constexpr int kReceiptBytes = 16;

struct CashReceipt {
  std::string Receipt;
  std::string ProductID;
  bool IsSettled = false;
  std::string Answer;                      // of the call that settled it
  int Cents = 0;                           // charged, once its goods are delivered
  std::string Sale;                        // what of its offer it pays for, where that moves
  std::vector<PurchasePackDefine> Awards;  // what its delivery gave
  RECORD(Receipt, ProductID, IsSettled, Answer, Cents, Sale, Awards)
};

struct CashLedger {
  std::vector<CashReceipt> Receipts;  // Oldest first.
  RECORD(Receipts)
};

// Filled as the features add their routes, the same each time.
std::map<std::pair<IAPProductType, int>, CashProductIDDefine>& Products() {
  static std::map<std::pair<IAPProductType, int>, CashProductIDDefine> products;
  return products;
}

std::map<std::string, FixSale>& SaleFixers() {
  static std::map<std::string, FixSale> fixers;
  return fixers;
}

std::map<ServerStoreType, CashGoodsFinder>& Finders() {
  static std::map<ServerStoreType, CashGoodsFinder> finders;
  return finders;
}

bool IsProduct(const std::string& productId) {
  return std::ranges::any_of(Products(), [&](const auto& entry) { return entry.second.ProductID == productId; });
}

// A platform store's receipts can't be guessed; nor can these.
std::string NewReceipt() {
  unsigned char bytes[kReceiptBytes];
  if (RAND_bytes(bytes, kReceiptBytes) != 1) throw std::runtime_error("No randomness for a receipt");
  std::string text = "sandbox-";
  for (const unsigned char byte : bytes) text += Format("{0:x2}", static_cast<int>(byte));
  return text;
}

CashReceipt* FindReceipt(Account& account, const std::string& receipt) {
  std::vector<CashReceipt>& receipts = account.State<CashLedger>().Receipts;
  const auto found = std::ranges::find(receipts, receipt, &CashReceipt::Receipt);
  return found == receipts.end() ? nullptr : &*found;
}

IssueSandboxReceiptResultPackage IssueReceipt(Account& account, const IssueSandboxReceiptPackage& request) {
  if (!IsProduct(request.ProductID)) throw Refusal();
  CashReceipt receipt{.Receipt = NewReceipt(), .ProductID = request.ProductID};
  if (const auto fixer = SaleFixers().find(request.ProductID); fixer != SaleFixers().end() && fixer->second)
    receipt.Sale = fixer->second(account);
  account.State<CashLedger>().Receipts.push_back(receipt);
  return {.Receipt = receipt.Receipt};
}

GetSandboxReceiptsResultPackage UnsettledReceipts(Account& account) {
  GetSandboxReceiptsResultPackage answer;
  for (const CashReceipt& receipt : account.State<CashLedger>().Receipts)
    (receipt.IsSettled ? answer.Settled : answer.Receipts).push_back({receipt.ProductID, receipt.Receipt});
  return answer;
}

ResumePurchaseResultPackage ResumePurchase(Account& account, const ResumePurchasePackage& request) {
  const auto finder = Finders().find(request.PurchaseDefine.StoreType);
  const std::optional<CashGoods> goods = finder == Finders().end() ? std::nullopt : finder->second(account, request);
  CashReceipt* receipt = FindReceipt(account, request.Payload);
  // A receipt settled before was delivered, whatever its record names, and whatever became of its goods since: a copy
  // of the record that reads later pays nothing twice, and is not refused as a failure to try again. It is told with
  // what its delivery gave, which a player whose answer went unheard never saw.
  if (receipt && receipt->IsSettled) return {.Result = ResumePurchaseResult::HasPurchased, .Awards = receipt->Awards};
  if (!goods || !receipt || receipt->ProductID != goods->ProductID) throw Refusal(ResumePurchaseResult::ResumeFailed);
  // The payment counts once, as the purchase's own delivery would have counted it.
  receipt->Cents = RoundToInt(goods->Price * 100);
  account.Raise(PaidInCash{receipt->Cents});
  const ResumePurchaseResultPackage answer{.Awards = goods->Deliver(account)};
  receipt->IsSettled = true;
  receipt->Answer = ToJson(answer);
  receipt->Awards = answer.Awards;
  return answer;
}

GetCashProductIDDefineResultPackage CashProducts(Account&) {
  GetCashProductIDDefineResultPackage answer;
  for (const CashProductIDDefine& define : Products() | std::views::values) answer.Defines.push_back(define);
  return answer;
}

const Feature kCash([](Routes& routes) {
  routes.On<GetCashProductIDDefineCommand>(CashProducts);
  routes.On<IssueSandboxReceiptCommand>(IssueReceipt);
  routes.On<GetSandboxReceiptsCommand>(UnsettledReceipts);
  routes.On<ResumePurchaseCommand>(ResumePurchase);
  // A payment that the player made and that no purchase has delivered yet, as a kill leaves it.
  routes.ScriptCommand("unsettled-receipts", [](Account& account, const Words& words) {
    const int expected = std::stoi(At(words, 0));
    const int unsettled = static_cast<int>(UnsettledReceipts(account).Receipts.size());
    if (unsettled != expected)
      throw std::runtime_error(Format("{0} receipts are unsettled, not {1}", unsettled, expected));
  });
  // What the sandbox has charged the player in all, in cents, for the goods that it delivered.
  routes.ScriptCommand("charged", [](Account& account, const Words& words) {
    const int expected = std::stoi(At(words, 0));
    if (const int charged = CentsCharged(account); charged != expected)
      throw std::runtime_error(Format("{0} cents were charged, not {1}", charged, expected));
  });
});

}  // namespace

void AddCashProduct(const CashProductIDDefine& product, FixSale fixSale) {
  Products()[{product.ProductType, product.StoreProductID}] = product;
  if (fixSale) SaleFixers()[product.ProductID] = std::move(fixSale);
}

std::optional<CashOrder> OrderOf(Account& account, const std::string& payload) {
  const CashReceipt* receipt = payload == kVoucherPayload ? nullptr : FindReceipt(account, payload);
  if (!receipt) return std::nullopt;
  return CashOrder{receipt->ProductID, receipt->Sale};
}

std::vector<PurchasePackDefine> PayBackInVouchers(Account& account, float price) {
  return GrantAwards(
      account, {{.AwardType = static_cast<int>(CommonAwardType::Voucher), .AwardNumber = RoundToInt(price * 100)}});
}

const std::string& CashProductId(IAPProductType type, int goodsId) {
  const auto found = Products().find({type, goodsId});
  if (found == Products().end()) throw Refusal();
  return found->second.ProductID;
}

std::vector<std::string> IssuedReceipts(Account& account) {
  std::vector<std::string> receipts;
  for (const CashReceipt& receipt : account.State<CashLedger>().Receipts) receipts.push_back(receipt.Receipt);
  return receipts;
}

int CentsCharged(Account& account) {
  int cents = 0;
  for (const CashReceipt& receipt : account.State<CashLedger>().Receipts)
    cents += receipt.IsSettled ? receipt.Cents : 0;
  return cents;
}

void AddResumableGoods(ServerStoreType type, CashGoodsFinder finder) { Finders()[type] = std::move(finder); }

namespace detail {

std::optional<std::string> Pay(Account& account, const std::string& payload, const CashGoods& goods) {
  if (payload == kVoucherPayload) {
    if (goods.IsOnSale && !goods.IsOnSale(account)) throw Refusal();
    account.State<Wallet>().Spend(CurrencyType::Voucher, RoundToInt(goods.Price * 100));
    return std::nullopt;
  }
  CashReceipt* receipt = FindReceipt(account, payload);
  if (!receipt || receipt->ProductID != goods.ProductID) throw Refusal();
  if (receipt->IsSettled) return receipt->Answer;
  receipt->Cents = RoundToInt(goods.Price * 100);
  account.Raise(PaidInCash{receipt->Cents});
  return std::nullopt;
}

void Settle(Account& account, const std::string& payload, const std::string& answer,
            const std::vector<PurchasePackDefine>& awards) {
  if (payload == kVoucherPayload) return;
  CashReceipt& receipt = *FindReceipt(account, payload);
  receipt.IsSettled = true;
  receipt.Answer = answer;
  receipt.Awards = awards;
}

}  // namespace detail
}  // namespace zandrel::devserver
