// The bet wheel's draw at the chosen stake, from the press to the rewards.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "framework/time/event_invoker.h"
#include "modes/coin_event/bet_wheel/bet_wheel_presenters.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;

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

}  // namespace zandrel
