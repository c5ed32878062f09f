// What the sandbox sheet asks of the local server, in place of a platform store: a receipt for a payment that the sheet
// took, and the receipts that were paid but not settled yet. Only a local server answers these calls.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"

namespace zandrel {

struct IssueSandboxReceiptPackage {
  std::string PlayerID;
  std::string ProductID;
  int Payment = 0;  // The game's count of its payments on the sheet, which tells two payments of the same goods apart.
  RECORD(PlayerID, ProductID, Payment)
};
struct IssueSandboxReceiptResultPackage {
  std::string Receipt;
  RECORD(Receipt)
};
using IssueSandboxReceiptCommand =
    Command<"SandboxIssueReceipt", Server::App, IssueSandboxReceiptPackage, IssueSandboxReceiptResultPackage>;

struct SandboxReceipt {
  std::string ProductID;
  std::string Receipt;
  RECORD(ProductID, Receipt)
};

struct GetSandboxReceiptsPackage {
  std::string PlayerID;
  RECORD(PlayerID)
};
struct GetSandboxReceiptsResultPackage {
  std::vector<SandboxReceipt> Receipts;  // Paid and not settled, oldest first.
  std::vector<SandboxReceipt> Settled;   // Oldest first.
  RECORD(Receipts, Settled)
};
using GetSandboxReceiptsCommand =
    Command<"SandboxUnsettledReceipts", Server::App, GetSandboxReceiptsPackage, GetSandboxReceiptsResultPackage>;

}  // namespace zandrel
