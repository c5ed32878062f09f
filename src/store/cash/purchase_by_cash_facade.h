// Runs the real-money flows that PurchaseByCashObserver starts. A flow writes its record into the purchase history
// before the store takes any money, marks it with the store's receipt, and removes it only when the server has
// delivered, so that a refusal, a lost answer or a kill leaves the proof of payment for the restore.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/purchase_records.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class GetPlayerAllHeroesInfoLocalModel;
class DialogObserver;
class LocalizationTextDefineModel;
class NetworkConnectionPresenter;
class RecordPurchasedDialogModel;
class StoreIAPHandler;
class StoreObserver;

class PurchaseByCashFacade {
 public:
  static constexpr int kMaxRetryGetRewardTimes = 9;  // Above it, the tenth resend is the last.

  // Once the lobby has all the player's data: what the store hands over from earlier runs is only recorded.
  void InitIAP();
  void SetUp();
  // After each delivery.
  void RegisterOnPurchaseByCashSuccess(Callback<> action) { onPurchaseByCashSuccessEvent_ = std::move(action); }
  // How many times the player has been told of payments that the store handed over and that no record names.
  int UnknownPaymentsTold() const { return unknownPaymentsTold_; }
  // Once the first entry's pop-ups are over: a payment that the store handed over among them is told then, in front of
  // nothing else.
  void OnEntryOver();
  // The receipts that the store, as the game started or at its last handover since, knew to be settled; none until it
  // has told them. A record of one
  // of them was delivered, only its answer lost, as to a kill.
  const std::optional<std::vector<std::string>>& SettledAtStart() const { return settledAtStart_; }
  // Whether this run of the game gave up on that receipt's delivery after its answers were lost, and sent the player
  // to log in again: a delivery of it told later was not made while the game was closed.
  static bool WasGivenUpThisRun(const std::string& receipt);
  // Whatever a delivery reads again, as once another way than a purchase, the restore, has delivered.
  void OnDeliveredElsewhere() { onPurchaseByCashSuccessEvent_(); }
  // Once the store has handed over what it took, as at the start or the restore: unless a payment is still on its way,
  // those that it called pending and left out were never taken, and their goods ask nothing any more.
  void ForgetPendingIfSure();

 private:
  struct Flow {
    int Id = 0;
    PurchaseByCashData Data;
    CashPurchaseSend Send;
    std::string ProductID;  // Empty when paid in vouchers.
    std::string Payload;
    int RetryGetRewardTimes = 0;
  };

  void StartFlow_(const PurchaseByCashData& data, CashPurchaseSend send);
  std::optional<RecordPurchaseData> FindPaymentWaiting_(const PurchaseByCashData& data) const;
  void Pay_(const PurchaseByCashData& data, CashPurchaseSend send);
  void OnStorePaid_(int flowId, const std::vector<std::string>& productIds, const std::string& receipt);
  void RequestReward_();
  void OnReceivedResult_(int flowId, const CashDelivery& delivery);
  void RemoveDelivered_(const std::string& productId, const std::string& payload);
  void OnceSaving_(const Callback<>& change);
  void OnReceivedError_(int flowId);
  void TellWhatVouchersBought_(const std::string& name);
  void EndFlow_();
  void RecordOnly_(const std::vector<std::string>& productIds, const std::string& receipt);
  void TellUnknown_();
  bool IsCurrent_(int flowId) const { return flow_ && flow_->Id == flowId; }

  Inject<PurchaseByCashObserver> observer_;
  Inject<StoreIAPHandler> iap_;
  Inject<RecordPurchaseHistoryTxtModel> history_;
  Inject<StoreObserver> store_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Inject<SwitchSceneObserver> scenes_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetCashProductIDDefineProtocolModel> defines_;
  Inject<NetworkConnectionPresenter> connection_;
  Inject<RecordPurchasedDialogModel> recordNames_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<CommonAwardObserver> awards_;
  std::optional<Flow> flow_;
  int flowCount_ = 0;
  int unknownPaymentsTold_ = 0;
  bool isEntering_ = true;
  bool isPaidWaiting_ = false;
  // The payments to be told, by product and receipt: handed over as the lobby was entered, or just now.
  std::vector<std::pair<std::string, std::string>> heldUnknown_;
  bool isTellingPosted_ = false;
  std::optional<std::vector<std::string>> settledAtStart_;
  Callback<> onPurchaseByCashSuccessEvent_;
};

}  // namespace zandrel
