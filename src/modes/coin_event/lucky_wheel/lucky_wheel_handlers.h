// The lucky wheel's draw, from the press to the rewards.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_presenters.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;
class PerformFlyingResourceView;

// One draw, from the press to the rewards. The balances are read again from the server after its answer.
class DrawCoinEventAwardFlowHandler {
 public:
  void StartDrawFlow_();
  void RegisterOnDrawFlowEndEvent(Callback<> action) { onDrawFlowEnd_ = std::move(action); }
  // A draw whose answer never came: the panel is as it was before the press.
  void RegisterOnDrawFlowFailEvent(Callback<> action) { onDrawFlowFail_ = std::move(action); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnDrawAnswer_(int result);
  void Continue_(int result);
  void PlayBonus_();
  void Claim_();

  Inject<LuckyWheelPresenter> presenter_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DrawEventCoinAwardQueueCommand> draw_;
  Inject<GetPlayerCurrencyQueueCommand> currency_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<DrawEventCoinAwardProtocolModel> answer_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  EventInvoker eventInvoker_;
  Callback<> onDrawFlowEnd_;
  Callback<> onDrawFlowFail_;
};

}  // namespace zandrel
