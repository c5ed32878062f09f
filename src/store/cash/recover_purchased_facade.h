// The restore: each purchase that was paid and never delivered is shown in a dialog, oldest first, and its claim asks
// the server to deliver it. A record goes only once the server says that it is delivered.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "app/model/purchase_records.h"
#include "framework/inject/inject.h"
#include "offers/model/milestones.h"
#include "offers/model/monthly_cards.h"
#include "rewards/model/season_pass.h"
#include "store/model/store_goods.h"
#include "store/page/store_refresh_observer.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class DialogObserver;
class LocalizationTextDefineModel;
class NetworkConnectionPresenter;
class PiggyBankFacade;
class PurchaseByCashFacade;
class RecordPurchasedDialogModel;
class RecordPurchasedDialogPresenter;
class StoreFacade;
class StoreIAPHandler;

class RecoverPurchasedFacade {
 public:
  void RegisterOnFlowEndEvent(Callback<> action) { onFlowEndEvent_ = std::move(action); }
  // Once a claim's rewards have played and the balances have been read again.
  void RegisterOnRewardsPlayed(Callback<> action) { onRewardsPlayed_ = std::move(action); }
  // A run started while another is open starts over from the oldest record.
  void StartRecoverPurchasedFlow();
  // Once the first entry's pop-ups are over: each payment that the server delivered while the game never heard its
  // answer, as a kill leaves it, is told, with what it gave, and what the deliveries changed is read again; then
  // `then` runs. The payments that wait are left to the restore.
  void TellDeliveredUnheard(Callback<> then);

 private:
  // A record's identity: its product and its receipt.
  using Identity = std::pair<std::string, std::string>;

  void StartRun_();
  void OnceSaving_(const Callback<>& step);
  void MarkSettled_(const std::vector<std::string>& settled);
  void GoOn_();
  void Next_();
  void Open_(const Identity& identity);
  void Claim_(const RecordPurchaseData& record);
  void OnAnswer_(const RecordPurchaseData& record, const ResumePurchaseResultPackage& answer);
  std::string NamedGoods_(const RecordPurchaseData& record, const ResumePurchaseResultPackage& answer) const;
  void End_();
  void ReadDeliveriesAgain_();

  Inject<RecordPurchaseHistoryTxtModel> history_;
  Inject<AccountInfo> account_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<StoreIAPHandler> iap_;
  Inject<StoreFacade> storePage_;
  Inject<RecordPurchasedDialogPresenter> dialog_;
  Inject<RecordPurchasedDialogModel> recordNames_;
  Inject<CommonAwardObserver> awards_;
  Inject<ResumePurchaseCommand> resume_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<DialogObserver> dialogs_;
  Inject<NetworkConnectionPresenter> connection_;
  Inject<StoreRefreshObserver> refresh_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPassInfo_;
  Inject<GetMonthlyCardStatesQueueCommand> getMonthlyCardStates_;
  Inject<GetMilestoneStoreStateQueueCommand> getMilestoneStates_;
  Inject<PiggyBankFacade> piggyBank_;
  Inject<PurchaseByCashFacade> cash_;
  Inject<LocalizationTextDefineModel> texts_;
  std::set<Identity> handled_;        // In this run.
  std::set<Identity> lostClaims_;     // Claims of this run whose answers were lost: the server may have delivered them.
  std::set<Identity> settledBefore_;  // Delivered before this run, their answers lost: told with what they gave.
  int recoverCount_ = 0;
  int unknownToldBefore_ = 0;  // The payments of no record told before this run.
  int run_ = 0;
  bool isTellingUnheard_ = false;  // This run tells, as the game starts, the payments delivered unheard, and no more.
  Callback<> onToldUnheard_;
  Callback<> onFlowEndEvent_;
  Callback<> onRewardsPlayed_;
};

}  // namespace zandrel
