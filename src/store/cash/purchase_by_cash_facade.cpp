#include "store/cash/purchase_by_cash_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/purchase_records.h"
#include "app/platform/store_iap_facade.h"
#include "app/store_observer.h"
#include "engine/base/log.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

constexpr const char* kVoucherPayload = "Voucher";

}  // namespace

void PurchaseByCashFacade::InitIAP() {
  iap_->RegisterOnPurchaseCompletedEvent([this](const std::vector<std::string>& productIds,
                                                const std::string& receipt) { RecordOnly_(productIds, receipt); });
  iap_->InitIAP();
}

void PurchaseByCashFacade::SetUp() {
  observer_->RegisterStartFlow(
      [this](const PurchaseByCashData& data, CashPurchaseSend send) { StartFlow_(data, std::move(send)); });
}

void PurchaseByCashFacade::StartFlow_(const PurchaseByCashData& data, CashPurchaseSend send) {
  flow_ = Flow{.Id = ++flowCount_, .Data = data, .Send = std::move(send)};
  // Rounded as the price that the dialog showed, so that exactly that balance pays.
  const float vouchers = VoucherParser::ConvertUSDToVoucher(ParseFloat(data.Price));
  if (store_->IsCurrencyEnough(CurrencyType::Voucher, vouchers)) {
    flow_->Payload = kVoucherPayload;
    return RequestReward_();
  }
  if (!iap_->HasProduct(data.IAPGoodsType, data.IAPGoodsID)) return EndFlow_();
  flow_->ProductID = iap_->GetProductID(data.IAPGoodsType, data.IAPGoodsID);
  history_->RecordPurchaseProduct({.PlayerID = account_->PlayerId(),
                                   .IAPProductID = flow_->ProductID,
                                   .PurchaseDefine = data.ResumePurchaseDefine,
                                   .Arg1 = data.ResumePurchaseArg1});
  const int flowId = flow_->Id;
  iap_->RegisterOnPurchaseCompletedEvent(
      [this, flowId](const std::vector<std::string>& productIds, const std::string& receipt) {
        OnStorePaid_(flowId, productIds, receipt);
      });
  iap_->RegisterOnPurchaseFailedEvent([this, flowId](const std::string& reason) {
    if (!IsCurrent_(flowId)) return;
    // A payment that may yet have been taken keeps its record, which the store's next delivery marks.
    if (reason == "UserCancelled" || reason == "PaymentDeclined") history_->RemoveUnpaidPurchase(flow_->ProductID);
    EndFlow_();
  });
  iap_->PurchaseProductEvent(data.IAPGoodsType, data.IAPGoodsID,
                             {.Title = data.Name, .Price = "USD " + ToText(ParseFloat(data.Price), "N2")});
}

void PurchaseByCashFacade::OnStorePaid_(int flowId, const std::vector<std::string>& productIds,
                                        const std::string& receipt) {
  if (!IsCurrent_(flowId) || std::ranges::find(productIds, flow_->ProductID) == productIds.end())
    return RecordOnly_(productIds, receipt);
  flow_->Payload = receipt;
  history_->RecordFirstPurchaseProductIAPSuccess(productIds, receipt);
  // The store has delivered this flow's product: anything it hands over later belongs to no flow.
  iap_->RegisterOnPurchaseCompletedEvent(
      [this](const std::vector<std::string>& ids, const std::string& other) { RecordOnly_(ids, other); });
  const std::map<std::string, std::string> parameters = {
      {"af_currency", "USD"}, {"af_revenue", flow_->Data.Price}, {"af_quantity", "1"}};
  AttributionService::SendEvent("af_purchase", parameters);
  for (const auto& [key, value] : parameters) LogInfo(key + ": " + value);
  RequestReward_();
}

void PurchaseByCashFacade::RequestReward_() {
  const int flowId = flow_->Id;
  flow_->Send(
      flow_->Payload, [this, flowId](int result) { OnReceivedResult_(flowId, result); },
      [this, flowId](const std::exception&) { OnReceivedError_(flowId); });
}

void PurchaseByCashFacade::OnReceivedResult_(int flowId, int result) {
  if (!IsCurrent_(flowId)) return;
  // Only a delivery settles the payment; after a refusal the record is the proof that it was made.
  if (result == CallResult::kSuccess && !flow_->ProductID.empty())
    history_->RemovePurchasedProduct(flow_->ProductID, flow_->Payload);
  EndFlow_();
  if (result == CallResult::kSuccess) onPurchaseByCashSuccessEvent_();
}

void PurchaseByCashFacade::OnReceivedError_(int flowId) {
  if (!IsCurrent_(flowId)) return;
  // The server spends vouchers on the send that it serves, and a lost answer may hide one: only a receipt, which it
  // settles once, is sent again. The connection panel has told the player, who may buy again.
  if (flow_->ProductID.empty()) return EndFlow_();
  if (flow_->RetryGetRewardTimes > kMaxRetryGetRewardTimes) {
    EndFlow_();
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp", .OnClickConfirm = [this] {
                                  scenes_->SwitchScene(SceneType::Login);
                                }});
    return;
  }
  ++flow_->RetryGetRewardTimes;
  RequestReward_();
}

void PurchaseByCashFacade::EndFlow_() {
  flow_.reset();
  iap_->RegisterOnPurchaseFailedEvent({});
  iap_->RegisterOnPurchaseCompletedEvent([this](const std::vector<std::string>& productIds,
                                                const std::string& receipt) { RecordOnly_(productIds, receipt); });
}

// A purchase that no flow of this run is waiting for, such as one that the store hands over again at start. The
// restore delivers it.
void PurchaseByCashFacade::RecordOnly_(const std::vector<std::string>& productIds, const std::string& receipt) {
  std::string joined;
  for (const std::string& productId : productIds) joined += (joined.empty() ? "" : ", ") + productId;
  LogInfo("OnNeedResumePurchase_: productIDs: " + joined);
  history_->RecordFirstPurchaseProductIAPSuccess(productIds, receipt);
}

}  // namespace zandrel
