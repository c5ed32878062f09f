// The milestone packages' steps: buying a package, and the screen's flow of packages and claims.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "offers/milestones/milestone_builder.h"

namespace zandrel {

class DialogObserver;
class GiftPackMilestonePresenter;
class PopUpMessagePresenter;

// Buys a package: always for dollars, or their vouchers, on the real-money road.
class GiftPackMilestonePurchaseHandler {
 public:
  void PurchasePackageByIAP(const PurchasePackageTarget& target);
  void RegisterOnPurchasePackageSucceed(
      Callback<const PurchasePackageTarget&, const std::vector<PurchasePackDefine>&> a) {
    onPurchasePackageSucceed_ = std::move(a);
  }
  // A payment that the server refused to deliver, kept for the restore.
  void RegisterOnPaymentKept(Callback<> action) { onPaymentKept_ = std::move(action); }

 private:
  void OnAnswer_(const PurchaseMilestonePackageResultPackage& answer);

  Inject<PurchaseByCashObserver> cash_;
  Inject<PurchaseMilestonePackageCommand> purchase_;
  Inject<DialogObserver> dialogs_;
  Inject<GiftPackMilestoneLocalizationTextParser> texts_;
  PurchasePackageTarget currentPurchaseTarget_;
  Callback<const PurchasePackageTarget&, const std::vector<PurchasePackDefine>&> onPurchasePackageSucceed_;
  Callback<> onPaymentKept_;
};

// The screen's flow: which package shows, the purchase button and the claims.
class GiftPackMilestoneUIHandler {
 public:
  void OpenPanel(PackageType type);
  void ClosePanel();
  // Plays the package's awards, then shows it again as the server has it now.
  void OnPurchasePackageSucceed(const PurchasePackageTarget& target, const std::vector<PurchasePackDefine>& awards);
  void RegisterOnNeedPurchasePackage(Callback<const PurchasePackageTarget&> action) {
    onNeedPurchasePackage_ = std::move(action);
  }
  void RegisterOnMilestoneRewardClaimed(Callback<> action) { onMilestoneRewardClaimed_ = std::move(action); }

 private:
  void ShowPackage_(int index);
  void SetPackageData_(int index);
  void OnPurchasePackageClick_(int index);
  void RefreshMilestoneStoreState_(int displayIndex);
  void ClaimMilestoneReward_(int packageIndex, int milestoneIndex);
  void OnClaimAnswer_(const ClaimMilestoneAwardPackage& target, const ClaimMilestoneAwardResultPackage& answer);

  Inject<GiftPackMilestonePresenter> presenter_;
  Inject<GiftPackMilestoneBuilder> builder_;
  Inject<GiftPackMilestoneStateParser> states_;
  Inject<GetMilestoneStoreStateQueueCommand> getState_;
  Inject<ClaimMilestoneAwardCommand> claim_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<DialogObserver> dialogs_;
  PackageType currentPackageType_ = PackageType::PlayerLevel;
  bool isOpen_ = false;
  bool isClaiming_ = false;
  Callback<const PurchasePackageTarget&> onNeedPurchasePackage_;
  Callback<> onMilestoneRewardClaimed_;
};

}  // namespace zandrel
