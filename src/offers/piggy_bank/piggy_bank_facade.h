// The piggy bank's button in the lobby's left side menu while it runs, and its panel: the fill, the awards, the time
// left and the price, bought on the real-money road once the server allows it.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "offers/model/piggy_bank.h"

namespace zandrel {

class ClaimRewardPerformanceObserver;
class CommonAwardObserver;
class DialogObserver;
class LobbyPiggyBankButtonView;
class LocalizationTextDefineModel;
class Object;
class PiggyBankView;
class PurchaseByCashObserver;
struct RecordPurchaseData;
class StoreObserver;
class TimeUnitParser;
class VoucherParser;

class PiggyBankFacade {
 public:
  static constexpr float kCheckSeconds = 1;

  // Built where its screens' classes are known.
  PiggyBankFacade();

  void SetUp();
  // Asks for the state and shows it.
  void RefreshPiggyBank();
  // The same, only while the bank runs.
  void RefreshPiggyBankWithCheckCanStorePiggyBank();
  // Its button has been shown or hidden by an answer of this scene.
  bool HasShownState() const { return hasShownState_; }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // The card under Restore of a paid record of the bank; null for a record of another kind, or of no awards.
  Object* BuildRecordCard(const RecordPurchaseData& record) const;

 private:
  void CheckState_();
  void WatchStart_();
  void TickInProgress_();
  void OpenButton_();
  void OpenPanel_();
  void ClosePanel_();
  void OnClickPurchase_();
  void OnAnswer_(const PurchasePiggyBankItemResultPackage& answer);
  std::vector<Handle<Object>> GetAwardObjs_(const std::vector<AwardDefine>& awards) const;

  Inject<LobbyPiggyBankButtonView> button_;
  Inject<PiggyBankView> panel_;
  Inject<PiggyBankProtocolModel> model_;
  Inject<PiggyBankBuilder> builder_;
  Inject<GetPiggyBankStateQueueCommand> getState_;
  Inject<PurchasePiggyBankItemCommand> purchase_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<CommonAwardObserver> awards_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<DialogObserver> dialogs_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  bool hasShownState_ = false;
  float price_ = 0;
};

}  // namespace zandrel
