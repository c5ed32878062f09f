// The top-up rewards as the lobby's side menu offers them: the first payment's hero, and the tiers of the period's
// running total with its countdown.
#pragma once

#include <string>

#include "app/claim_reward_performance_observer.h"
#include "framework/time/event_invoker.h"
#include "heroes/hero_card_detail_observer.h"
#include "net/cooldown.h"
#include "offers/model/top_ups.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

struct ChargeCashDisplayData;
class ChargeCashView;
class CommonAwardObserver;
class DialogObserver;
class FirstTopUpEnterButtonView;
class FirstTopUpPanelView;
class GameDateTimeRegulator;
class HeroSkinParser;
class HeroUnitParser;
class LobbyChargeCashButtonView;
class LocalizationTextDefineModel;
class ScrollingScreenPresenter;
class TimeUnitParser;

class FirstTopUpFacade {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp();
  // Asks the server for the state, and shows the button by it.
  void RefreshEnterButtonState();
  // The button has been shown or hidden by an answer of this scene.
  bool HasShownState() const { return hasShownState_; }

 private:
  void OpenPanel_();
  // Claims after a payment, the store before one, neither once claimed.
  void SetPanelButtons_();
  void OnClickClaimAwardBtn_(int slotIndex);
  void OnClaimed_(const ClaimFirstPurchaseRewardResultPackage& answer);
  void ForceToStorePage_();
  void OnNeedOpenHeroDetail_(int slotIndex);

  Inject<FirstTopUpEnterButtonView> button_;
  Inject<FirstTopUpPanelView> panel_;
  Inject<FirstPurchaseRewardProtocolModel> model_;
  Inject<GetFirstPurchaseStateQueueCommand> getState_;
  Inject<GetFirstPurchaseRewardDefineQueueCommand> getHeroes_;
  Inject<ClaimFirstPurchaseRewardQueueCommand> claim_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<DelayQueueEventTrigger> delayedEvents_;
  Inject<HeroCardDetailObserver> heroCards_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroUnitParser> heroes_;
  Inject<DialogObserver> dialogs_;
  bool hasShownState_ = false;
};

// The cumulative top-up: shown while the period runs and a tier is left, or after its end while a reached tier waits.
class ChargeCashFacade {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kTickSeconds = 1;

  void SetUp();
  // From the progress as stored.
  void RefreshLobbyButtonWithoutSendProtocol() { RefreshButton_(); }
  void RefreshLobbyButton();
  void RegisterOnReceivedAwardEvent(Callback<> action) { onReceivedAward_ = std::move(action); }
  // Once the progress is read again after a claim whose answer went unheard: the button and an open panel show the
  // tiers as the server holds them, the one claimed claimed, and the mails that it may have sent are read again.
  void ShowAsRead();
  void OnUpdate(float deltaTime);

 private:
  bool CheckTimeIsExpired_() const;
  void RefreshButton_();
  void Tick_();
  void AskForNewPeriod_();
  void OpenMainPanel_();
  ChargeCashDisplayData BuildData_() const;
  void OpenPanel_();
  void OnClickReceivedButton_(int tierIndex);

  Inject<LobbyChargeCashButtonView> button_;
  Inject<ChargeCashView> panel_;
  Inject<ChargeCashParser> parser_;
  Inject<ChargeCashInfoProtocolModel> info_;
  Inject<GetChargeCashDefineProtocolModel> defines_;
  Inject<ChargeCashInfoSendProtocolHandler> getInfo_;
  Inject<GetChargeCashInfoQueueCommand> getPeriod_;
  Inject<ClaimChargeCashMailQueueCommand> claim_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<DialogObserver> dialogs_;
  Inject<TouchScreenAssistant> touches_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  StaleAnswerCooldown endedPeriod_;
  Callback<> onReceivedAward_;
  bool needCheckInfoState_ = false;
};

}  // namespace zandrel
