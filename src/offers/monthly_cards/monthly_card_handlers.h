// Buying a monthly card.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "offers/model/monthly_cards.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;

// No dialog comes first: the card's button starts the payment.
class MonthlyCardPurchaseHandler {
 public:
  // Returns without a result; the outcome comes later through the two callbacks, or as a dialog on
  // failure.
  void PurchaseCard(int cardId);
  // Holds one callback: a new one replaces the last, and an empty one unhooks it, as CloseStore
  // does.
  void RegisterOnPurchaseSucceed(Callback<> action) { onPurchaseSucceed_ = std::move(action); }
  void RegisterOnReceivedPurchasedAwardFlowEnd(Callback<> action) { onAwardFlowEnd_ = std::move(action); }

 private:
  void OnAnswer_(const PurchaseMonthlyCardResultPackage& answer);

  Inject<GetMonthlyCardDefineProtocolModel> defines_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<PurchaseMonthlyCardCommand> purchase_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onPurchaseSucceed_;
  // Read when a successful answer comes, so a callback registered later misses that purchase's
  // awards and counts from the next.
  Callback<> onAwardFlowEnd_;
};

}  // namespace zandrel
