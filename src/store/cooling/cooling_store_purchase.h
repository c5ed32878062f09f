// A purchase in a rotating-stock store. A goods is bought after its confirmation; a chest confirms in its info dialog.
#pragma once

#include <string>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "store/cooling/cooling_store_presenters.h"
#include "store/model/cooling_store_sender.h"
#include "ui/dialogs/purchase_dialog_facade.h"

namespace zandrel {

class ChestFacade;
class ChestParser;
class CommonAwardObserver;
class DialogObserver;
class HeroLevelUpRegulator;
class LocalizationTextDefineModel;
class StoreObserver;

class CoolingStorePurchaseDialogDataBuilder {
 public:
  PurchaseDialogData GetData(CoolingStoreType type, int slotIndex) const;

 private:
  Inject<CoolingStoreDefineProtocolModel> defines_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<StoreObserver> store_;
  Inject<CommonAwardObserver> awards_;
  Inject<CoolingStoreDisplayDataBuilder> display_;
  Inject<HeroLevelUpRegulator> levels_;
};

// Buys one slot: refuses a sold-out one, confirms, checks the balance, sends, then reads balances and counts again,
// reopens the screen and plays the rewards.
class CoolingStorePurchaseItemHandler {
 public:
  void StartPurchaseFlow(CoolingStoreType type, int slotIndex);
  void RegisterOnPurchaseFlowEnd(Callback<> action) { onPurchaseFlowEnd_ = std::move(action); }
  void ForceClosePurchaseDialogs();
  // Once the balances and awards are read again after a purchase whose answer went unheard: the store of that purchase
  // reads its counts and stock again, and an open one shows them.
  void ShowAsRead();

 private:
  void Confirm_(CoolingStoreType type, int slotIndex);
  void OnAnswer_(CoolingStoreType type, int result, const std::vector<PurchasePackDefine>& awards);
  // After a success, or an answer that never came: what the server holds now.
  void Refresh_(CoolingStoreType type, Callback<> then);

  Inject<CoolingStoreCurrencyParser> currencies_;
  Inject<CoolingStoreProtocolSender> sender_;
  Inject<GetPlayerCurrencyQueueCommand> getCurrency_;
  Inject<DialogObserver> dialogs_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<PurchaseDialogFacade> purchaseDialog_;
  Inject<ChestFacade> chests_;
  Inject<ChestParser> chestParser_;
  Inject<CoolingStorePurchaseDialogDataBuilder> dialogData_;
  Inject<CoolingStoreDisplayDataBuilder> display_;
  Inject<CoolingStoreDefineProtocolModel> defines_;
  Callback<> onPurchaseFlowEnd_;
  bool isSending_ = false;
  CoolingStoreType sentType_ = CoolingStoreType::Guild;  // The kind of the last purchase sent.
};

}  // namespace zandrel
