// The monthly cards on the store's Special tab: each card with its awards and its days, bought on the real-money
// road; an active card shows the days left and can't be bought again. Card 2 ends the ads.
#pragma once

#include "app/model/purchase_records.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "offers/model/monthly_cards.h"
#include "offers/monthly_cards/monthly_card_builder.h"
#include "ui/dialogs/purchase_dialog_facade.h"

namespace zandrel {

class LocalizationTextDefineModel;
class MonthlyCardPurchaseHandler;
class MonthlyCardView;
class Object;

class MonthlyCardFacade {
 public:
  void SetUp();
  void OpenStore();
  void CloseStore();
  // The days left go down by one.
  void StartNewDay();
  // After each purchase, and once its awards have played.
  void RegisterOnPurchaseSucceed(Callback<> action) { onPurchaseSucceed_ = std::move(action); }
  void RegisterOnReceivedPurchasedAwardFlowEnd(Callback<> action);
  void RegisterOnNeedRefreshStorePage(Callback<> action) { onNeedRefreshStorePage_ = std::move(action); }
  // The card under Restore of a paid record of a card; null for a record of another kind.
  Object* BuildRecordCard(const RecordPurchaseData& record) const;

 private:
  void Build_();
  void OnPurchaseSucceed_();

  Inject<MonthlyCardView> view_;
  Inject<MonthlyCardBuilder> builder_;
  Inject<MonthlyCardPurchaseHandler> purchase_;
  Inject<GetMonthlyCardDefineProtocolModel> defines_;
  Inject<GetMonthlyCardStatesQueueCommand> getStates_;
  Inject<PurchaseDialogFacade> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  bool isOpen_ = false;
  Callback<> onPurchaseSucceed_;
  Callback<> onNeedRefreshStorePage_;
};

}  // namespace zandrel
