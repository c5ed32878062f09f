// The road of every goods sold for real money: paid in vouchers when the player has enough, else on the platform's
// store, and then delivered by the selling feature's own purchase request, which carries the payment's proof.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/command.h"
#include "net/lanes.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/store/cash.h"

namespace zandrel {

// The payload of goods paid in vouchers, in place of the platform store's receipt.
inline constexpr const char* kVoucherPayload = "Voucher";

struct PurchaseByCashData {
  IAPProductType IAPGoodsType = IAPProductType::Diamond;
  int IAPGoodsID = 0;
  std::string Price;  // In dollars, as the feature writes its float: "4.99".
  std::string Name;   // What the player buys, as the feature's screen names it.
  zandrel::ResumePurchaseDefine ResumePurchaseDefine;
  int ResumePurchaseArg1 = -1;
  // What the goods hold as they are paid for, where that moves after the payment and its receipt fixes it: the piggy
  // bank's worth. The restore shows it.
  std::vector<AwardDefine> Awards;
};

// What a delivery paid back in vouchers, for goods that the player held already: goods sold for money hold none.
inline int VouchersPaidBack(const std::vector<PurchasePackDefine>& awards) {
  int vouchers = 0;
  for (const PurchasePackDefine& group : awards) {
    for (const AwardDefine& award : group.Awards)
      vouchers += award.Type() == CommonAwardType::Voucher ? award.AwardNumber : 0;
  }
  return vouchers;
}

// A delivery's answer, as the pipeline hears it: `Play` hands it to the feature, once the pipeline has told what it
// paid back; a refusal of a payment taken is the pipeline's to tell, and `Kept` tells the feature only that its payment
// was kept.
struct CashDelivery {
  int Result = 0;
  int PaidBack = 0;  // In vouchers.
  Callback<> Play;
  Callback<> Kept;
};

// Sends the feature's purchase request with this payload, and hands its answer, or its transport error, to the two
// callbacks.
using CashPurchaseSend = Callback<const std::string&, Callback<const CashDelivery&>, ErrorCallback>;

class PurchaseByCashObserver {
 public:
  static constexpr bool kAutoBind = true;

  // One purchase: `buildRequest` fills the feature's request around the payload, and `onAnswer` hears its answer
  // once the pipeline has settled the payment, but for a refusal of a payment taken, which the pipeline tells as kept:
  // `onKept` then closes or redraws what sold it, so that nothing offers at once to pay for those goods again. All
  // three last for this flow alone. While a purchase that it stands on is unsure, nothing begins, not even the sheet
  // whose receipt the request would carry: the player is told to wait (`ProtocolLanes::HoldsBackWrite`).
  template <class CommandType>
  void StartFlow(const PurchaseByCashData& data, CommandType& command,
                 std::function<typename CommandType::Request(const std::string& payload)> buildRequest,
                 Callback<const typename CommandType::Result&> onAnswer, Callback<> onKept) {
    if (Inject<ProtocolLanes>()->HoldsBackWrite(CommandType::kPath)) return;
    startFlowEvent_(data,
                    [&command, buildRequest, onAnswer, onKept](
                        const std::string& payload, Callback<const CashDelivery&> onDelivered, ErrorCallback onError) {
                      command.Send(
                          buildRequest(payload),
                          [onDelivered, onAnswer, onKept](const typename CommandType::Result& result) {
                            int paidBack = 0;
                            if constexpr (requires { result.AppliedAwards; })
                              paidBack = VouchersPaidBack(result.AppliedAwards);
                            onDelivered({.Result = static_cast<int>(result.Result),
                                         .PaidBack = paidBack,
                                         .Play = [onAnswer, result] { onAnswer(result); },
                                         .Kept = onKept});
                          },
                          std::move(onError));
                    });
  }

  // For the pipeline itself.
  void RegisterStartFlow(Callback<const PurchaseByCashData&, CashPurchaseSend> action) {
    startFlowEvent_ = std::move(action);
  }

 private:
  Callback<const PurchaseByCashData&, CashPurchaseSend> startFlowEvent_;
};

}  // namespace zandrel
