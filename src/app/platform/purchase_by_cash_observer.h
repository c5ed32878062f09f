// The road of every goods sold for real money: paid in vouchers when the player has enough, else on the platform's
// store, and then delivered by the selling feature's own purchase request, which carries the payment's proof.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/command.h"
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

// Sends the feature's purchase request with this payload, and hands its answer's `Result`, or its transport error, to
// the two callbacks. The first tells whether the feature plays the answer: a refusal of a payment taken is the
// pipeline's to tell, and the feature hears only that its payment was kept.
using CashPurchaseSend = Callback<const std::string&, std::function<bool(int)>, ErrorCallback>;

class PurchaseByCashObserver {
 public:
  static constexpr bool kAutoBind = true;

  // One purchase: `buildRequest` fills the feature's request around the payload, and `onAnswer` hears its answer
  // once the pipeline has settled the payment, but for a refusal of a payment taken, which the pipeline tells as kept:
  // `onKept` then closes or redraws what sold it, so that nothing offers at once to pay for those goods again. All
  // three last for this flow alone.
  template <class CommandType>
  void StartFlow(const PurchaseByCashData& data, CommandType& command,
                 std::function<typename CommandType::Request(const std::string& payload)> buildRequest,
                 Callback<const typename CommandType::Result&> onAnswer, Callback<> onKept) {
    startFlowEvent_(data, [&command, buildRequest, onAnswer, onKept](
                              const std::string& payload, std::function<bool(int)> onResult, ErrorCallback onError) {
      command.Send(
          buildRequest(payload),
          [onResult, onAnswer, onKept](const typename CommandType::Result& result) {
            if (onResult(static_cast<int>(result.Result))) return onAnswer(result);
            onKept();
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
