// The bet wheel: a stake is chosen, a press pays it, the wheel spins onto the server's slot and the rewards play. A
// player that the define asks to have joined the country event, and who has not, gets its ranking page instead.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "framework/time/event_invoker.h"
#include "modes/coin_event/bet_wheel/bet_wheel_views.h"
#include "modes/coin_event/model/bet_wheel.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;

// Each slot's awards at the stake: icon, and number unless it is a chest or a chest's time.
class BetWheelDisplayInfoBuilder {
 public:
  std::vector<BetWheelDisplayInfo> BuildBetWheelDisplayInfos(const std::vector<BetLotSlotDefine>& slots,
                                                             int currentBetNumber) const;

 private:
  Inject<CommonAwardObserver> awards_;
};

class BetWheelPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void StartDrawFlow();
  void EnableAllButton() { view_->EnableAllButton(); }
  void DisableAllButton() { view_->DisableAllButton(); }
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }
  void RegisterOnClickExit(Callback<> action) { view_->RegisterOnClickExit(std::move(action)); }
  void RegisterOnClickRank(Callback<> action) { view_->RegisterOnClickRank(std::move(action)); }
  void RegisterOnClickDrawButton(Callback<> action) { view_->RegisterOnClickDrawButton(std::move(action)); }
  void RegisterOnWheelStopEvent(Callback<> action) { view_->RegisterOnDrawEndWheelStopEvent(std::move(action)); }

 private:
  void RefreshDrawInfo_();
  void ChangeBet_(void (BetWheelModel::*change)());

  Inject<BetWheelView> view_;
  Inject<BetWheelModel> model_;
  Inject<BetWheelDisplayInfoBuilder> builder_;
  Inject<GetBetWheelDefineProtocolModel> define_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<WheelEasingDataTable> easing_;
  Inject<GameSoundPlayer> sounds_;
};

// One draw at the chosen stake; the balances are read again after its answer.
class DrawBetWheelAwardFlowHandler {
 public:
  void StartDrawFlow();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnDrawAnswer_(int result);
  void Continue_(int result);
  void Claim_();

  Inject<BetWheelPresenter> presenter_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DrawBetWheelAwardQueueCommand> draw_;
  Inject<GetPlayerCurrencyQueueCommand> currency_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<DrawBetWheelAwardProtocolModel> answer_;
  EventInvoker eventInvoker_;
};

class BetWheelFacade {
 public:
  void SetUp() { presenter_->SetUp(); }
  // "EventNotExist" when the coin event does not run, "EventErrorMsg" when the registration can't be told.
  void OpenPanel();
  void RegisterOnNeedRefreshEventButton(Callback<> action) { onNeedRefreshEventButton_ = std::move(action); }
  // The in-app web panel, for the event's ranking page.
  void RegisterOnOpenWebPage(Callback<const std::string&> action) { onOpenWebPage_ = std::move(action); }
  void OnUpdate(float deltaTime);

 private:
  void OnDefine_();
  void Open_();
  void OpenRanking_();
  void Close_();

  Inject<DialogObserver> dialogs_;
  Inject<DrawBetWheelAwardFlowHandler> flow_;
  Inject<BetWheelPresenter> presenter_;
  Inject<CoinEventInfoParser> parser_;
  Inject<GetBetWheelDefineQueueCommand> getDefine_;
  Inject<GetBetWheelDefineProtocolModel> define_;
  Inject<HasRegisteredCountryEventQueueCommand> getRegistered_;
  Inject<HasRegisteredCountryEventProtocolModel> registered_;
  Callback<> onNeedRefreshEventButton_;
  Callback<const std::string&> onOpenWebPage_;
};

void BetWheelModule(Kernel& kernel);

}  // namespace zandrel
