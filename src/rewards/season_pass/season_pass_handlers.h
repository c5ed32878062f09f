// The season pass panel's flows: opening and building it, a press on a reward, the header and footer, and the flags of
// a battle flying to the lobby's button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "app/model/season_info.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "engine/base/math.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/rewards/season_pass.h"
#include "rewards/model/award_store_hooks.h"
#include "rewards/model/season_pass.h"
#include "ui/tweens/number_tweens.h"

namespace zandrel {

class ChestParser;
class CommonAwardObserver;
class DelayQueueEventTrigger;
class DialogObserver;
class EnterSeasonPassButtonPresenter;
class GameDateTimeRegulator;
class GameSoundPlayer;
class PerformFlyingResourceView;
class LocalizationTextDefineModel;
class PopUpMessagePresenter;
class PurchaseSeasonPassDialogPresenter;
class SeasonPassClaimCollectGoldPresenter;
class SeasonPassContentBuilder;
class SeasonPassPresenter;
class TimeUnitParser;
template <class T>
class ILazyViewFactory;

class SeasonPassPanelHandler {
 public:
  void SetUp();
  // At the next reward to claim.
  void ShowSeasonPassPanel();
  void ShowSeasonPassPanelToTargetLevel(int targetLevel);
  void HidePanel();
  // After a claim.
  void UpdateSeasonContentEvent(int index, bool isPaid);
  // After a bought level, from the state as it stands.
  void OnEndOfPurchaseLevelEvent();
  void RegisterOnBuildContentEvent(Callback<> action) { onBuildContentEvent_ = std::move(action); }
  void RegisterOnBuildFooterHint(Callback<int> action) { onBuildFooterHint_ = std::move(action); }
  void RegisterOnPressContentEvent(Callback<int, bool, Vec2> action);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  int GetPurchaseLv() const;
  int GetMinimumAwardClaimSlot() const;

 private:
  void Open_(std::optional<int> targetLevel);
  void BuildContent_(int target);
  void UpdateNextOpenDateInfo_();
  void UpdateContentAnim_();
  void CheckUnclaimedCollectCurrency_();
  void OnOverflowClaimed_(const AwardsAnswer& answer);

  Inject<DialogObserver> dialogObserver_;
  Inject<SeasonPassPresenter> seasonPassPresenter_;
  Inject<SeasonPassContentBuilder> seasonPassContentBuilder_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand_;
  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<GameDateTimeRegulator> gameDateTimeRegulator_;
  Inject<GetCurrentSeasonPassInfoProtocolModel> season_;
  Inject<GetCurrentSeasonPassInfoQueueCommand> getSeason_;
  Inject<TimeUnitParser> timeUnitParser_;
  EventInvoker eventInvoker_;
  Inject<GetSeasonPassDefineProtocolModel> road_;
  Inject<SeasonPassClaimCollectGoldPresenter> seasonPassClaimCollectGoldPresenter_;
  Inject<ClaimRewardPerformanceObserver> claimRewardPerformanceObserver_;
  Inject<ClaimSeasonPassOverflowCurrencyQueueCommand> claimSeasonPassOverflowCurrencyQueueCommand_;
  Callback<> onBuildContentEvent_;
  Callback<int> onBuildFooterHint_;
};

class PressSeasonPassContentEventHandler {
 public:
  void TriggerSeasonContentPressEvent(int index, bool isPaid, Vec2 parentPos);
  void RegisterOnUpdateSeasonContentEvent(Callback<int, bool> action) {
    onUpdateSeasonContentEvent_ = std::move(action);
  }
  // Run once the state is read again after a refused claim.
  void RegisterOnClaimRefused(Callback<> action) { onClaimRefused_ = std::move(action); }

 private:
  void Locked_();
  void PleaseOrder_();
  void ShowChestInfo_();
  void Claim_();
  void OnClaimed_(int result, const std::vector<PurchasePackDefine>& awards);

  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<DialogObserver> dialogObserver_;
  Inject<ChestParser> chestParser_;
  Inject<PopUpMessagePresenter> popUpMessagePresenter_;
  Inject<AwardStoreHooks> store_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand_;
  Inject<GameSoundPlayer> gameSoundPlayer_;
  Inject<GetSeasonPassDefineProtocolModel> road_;
  Inject<GetCurrentSeasonPassInfoProtocolModel> season_;
  Inject<ClaimRewardPerformanceObserver> claimRewardPerformanceObserver_;
  Inject<ClaimPassAwardCommand> claimPassAwardCommand_;
  Inject<ClaimPremiumPassAwardCommand> claimPremiumPassAwardCommand_;
  Callback<int, bool> onUpdateSeasonContentEvent_;
  Callback<> onClaimRefused_;
  int chosenAwardIndex_ = 0;
  bool isPaidAward_ = false;
  Vec2 parentPos_;
  std::string popUpMsg_;
};

class PerformAddFlagHandler {
 public:
  void RefreshEnterSeasonPassButtonWithFlyAnim(int increaseFlags);
  void OnUpdate(float deltaTime) { tickerTapeTimerTool_.OnUpdate(deltaTime); }

 private:
  void StartCounting_(int flags);
  void OnTick_();

  Inject<EnterSeasonPassButtonPresenter> enterSeasonPassButtonPresenter_;
  TickerTapeTimerTool tickerTapeTimerTool_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> performFlyingResourceView_;
  Inject<GameSoundPlayer> gameSoundPlayer_;
  Inject<DelayQueueEventTrigger> delayQueueEventTrigger_;
  Inject<GetSeasonPassDefineProtocolModel> road_;
};

// Sells the ticket through the store's real-money road.
class PurchaseSeasonPassHandler {
 public:
  // `ticketType` 1 is the ticket, 2 the premium ticket or the upgrade to it; `price` is in dollars.
  void OnClickPurchaseButtonEvent(int ticketType, const std::string& price);
  void RegisterOnPurchaseSuccessEvent(Callback<> action) { onPurchaseSuccessEvent_ = std::move(action); }
  void RegisterOnOpenSeasonPassPanelEvent(Callback<> action) { onOpenSeasonPassPanelEvent_ = std::move(action); }
  // A payment that the server refused to deliver, kept for the restore.
  void RegisterOnPaymentKept(Callback<> action) { onPaymentKept_ = std::move(action); }
  void RegisterRefreshCurrencyWithFlyAnim(Callback<> action) { refreshCurrencyWithFlyAnim_ = std::move(action); }

 private:
  void OnPurchased_(const PurchasePassTicketResultPackage& answer);

  Inject<SeasonPassPresenter> seasonPassPresenter_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<SeasonPassInfoParser> seasonPassInfoParser_;
  Inject<DialogObserver> dialogObserver_;
  Inject<PurchasePassTicketCommand> purchasePassTicketCommand_;
  Inject<PurchaseByCashObserver> purchaseByCashObserver_;
  Inject<GetPlayerCurrencyQueueCommand> getPlayerCurrencyQueueCommand_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPassInfoQueueCommand_;
  Inject<AccountInfo> account_;
  Callback<> onPurchaseSuccessEvent_;
  Callback<> onOpenSeasonPassPanelEvent_;
  Callback<> onPaymentKept_;
  Callback<> refreshCurrencyWithFlyAnim_;
  int ticketType_ = 0;
};

// The header: the level, the experience or the overflow gold, the season and the time left in it.
class DisplaySeasonPassPropertyHandler {
 public:
  void DisplayInfoProperty();
  // For the purchase dialog opened from elsewhere.
  void DisplayInfoPropertyFromStore();
  void Hide() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // Run once a season that had passed on the game clock alone has moved on on the server too.
  void RegisterOnSeasonMovedOn(Callback<> action) { onSeasonMovedOn_ = std::move(action); }
  // While the season's end is told, the panel and the dialog close on its confirm.
  bool IsTellingSeasonEnd() const { return isTellingSeasonEnd_; }

 private:
  void DisplayTicketHint_();
  void UpdateRemainTimeInformation_();
  void AskAgainWhileOutdated_();

  Inject<GetSeasonInfoProtocolModel> getSeasonInfoProtocolModel_;
  Inject<SeasonPassInfoParser> seasonPassInfoParser_;
  EventInvoker eventInvoker_;
  Inject<SeasonPassPresenter> seasonPassPresenter_;
  Inject<GameDateTimeRegulator> gameDateTimeRegulator_;
  Inject<PurchaseSeasonPassDialogPresenter> purchaseSeasonPassDialogPresenter_;
  Inject<DialogObserver> dialogObserver_;
  Inject<TimeUnitParser> timeUnitParser_;
  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<GetCurrentSeasonPassInfoProtocolModel> season_;
  Inject<GetSeasonPassDefineProtocolModel> road_;
  Inject<GetCurrentSeasonPassInfoCommand> getSeason_;
  Callback<> onSeasonMovedOn_;
  bool isAsking_ = false;
  bool isTellingSeasonEnd_ = false;
};

// The footer names the ticket reward where the next band of level frames begins, following the scrolling.
class SeasonPassFooterHintHandler {
 public:
  void BuildFooterHintContent(int topPurchaseIndex);
  void OnUpdate(float deltaTime);

 private:
  void SetFooterPrizeHint_();

  Inject<SeasonPassPresenter> seasonPassPresenter_;
  Inject<GetSeasonPassDefineProtocolModel> getSeasonPassDefineProtocolModel_;
  Inject<CommonAwardObserver> commonAwardObserver_;
  Inject<SeasonPassLevelSettingTable> seasonPassLevelSettingTable_;
  int curLevel_ = 0;
  int levelHint_ = -1;
};

}  // namespace zandrel
