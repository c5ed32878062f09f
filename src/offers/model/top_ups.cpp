/*
 * Sends the first-purchase and charge-cash requests, keeps their answers in models and then calls
 * the registered callbacks. The parser compares the charged amount with the tiers and the claim
 * index with the last tier reached. The charge-cash defines must arrive before the parser or the
 * send handler is used.
 */
#include "offers/model/top_ups.h"

#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void GetFirstPurchaseStateQueueCommand::Execute() {
  command_->Send({}, [this](const GetFirstPurchaseStateResultPackage& answer) {
    model_->SetPurchaseState(answer);
    onEnd_();
  });
}

void GetFirstPurchaseRewardDefineQueueCommand::Execute() {
  // The reward define is fetched once; later calls finish at once from the model.
  if (alreadyReceived_) return onEnd_();
  command_->Send({}, [this](const GetFirstPurchaseRewardDefineResultPackage& answer) {
    model_->SetRewardDefine(answer);
    alreadyReceived_ = true;
    onEnd_();
  });
}

void ClaimFirstPurchaseRewardQueueCommand::Execute(int slotIndex) {
  command_->Send({.SlotID = slotIndex},
                 [this](const ClaimFirstPurchaseRewardResultPackage& answer) { onReceived_(answer); });
}

std::vector<ChargeCashDefine> GetChargeCashDefineProtocolModel::GetChargeCashDefines() const {
  if (!package_) {
    Log(LogLevelEnum::Fatal, "Try to get charge cash define before send protocol.");
    return {};
  }
  return package_->ChargeCashDefines;
}

void ChargeCashInfoProtocolModel::SetPackage(const GetChargeCashInfoResultPackage& answer) {
  endTime_ = answer.EndTime;
  neverCharged_ = answer.NeverCharged;
  chargeAmount_ = answer.ChargeAmount;
  claimIndex_ = answer.ClaimIndex;
}

void ClaimChargeCashMailQueueCommand::Execute() {
  command_->Send({}, [this](const ClaimChargeCashMailResultPackage& answer) {
    // A failed claim leaves the held info as it was, and the callback still hears the result.
    if (answer.Result == CallResult::kSuccess) model_->SetPackage(answer);
    onEnd_(answer.Result);
  });
}

std::vector<bool> ChargeCashParser::GetHasArrivedAwards() const {
  std::vector<bool> arrived;
  for (const ChargeCashDefine& tier : defines_->GetChargeCashDefines()) {
    arrived.push_back(info_->GetChargeAmount() >= tier.ClaimCashPrice);
  }
  return arrived;
}

int ChargeCashParser::GetLastArrivedAwardIndex() const {
  const std::vector<bool> arrived = GetHasArrivedAwards();
  // Counts the unbroken run from the first tier: true, true, false gives 1, and a first tier not
  // reached gives -1.
  int last = -1;
  while (last + 1 < std::ssize(arrived) && arrived[last + 1]) ++last;
  return last;
}

bool ChargeCashParser::CheckHasUnReceivedAward() const {
  // Claimed up to 0 with tier 2 reached leaves awards to take; claimed up to 2 leaves none.
  return !info_->NeverCharged() && info_->GetClaimMailIndex() < GetLastArrivedAwardIndex();
}

bool ChargeCashParser::CheckPlayerHasReceivedAllAward() const {
  // Without defines the last index is -1, so a claim index of -1 already counts as everything
  // received.
  return info_->GetClaimMailIndex() >= std::ssize(defines_->GetChargeCashDefines()) - 1;
}

void ChargeCashInfoSendProtocolHandler::SendProtocol(Callback<> onReceived) {
  // Once all is received the server isn't asked, and the callback runs inside this call.
  if (parser_->CheckPlayerHasReceivedAllAward()) return onReceived();
  getInfo_->RegisterOnEndOfExecuted(std::move(onReceived));
  getInfo_->Execute();
}

std::string ConvertToUSDTool::Convert(int cents) {
  if (cents <= 0) return "0";
  const int part = cents % 100;
  // Pads single-digit cents: 1005 gives "10.05", 1999 gives "19.99".
  return std::to_string(cents / 100) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

// Drops the cents without rounding: 1999 gives "19".
std::string ConvertToUSDTool::ConvertToInteger(int cents) { return std::to_string(cents / 100); }

}  // namespace zandrel
