/*
 * Runs one draw as a chain of callbacks: the draw command, the balances, then either a refusal
 * dialog or the spin, and the rewards once the wheel has stopped. The end and fail callbacks must
 * be registered before StartDrawFlow_, as they are called without a check.
 */
#include "modes/coin_event/lucky_wheel/lucky_wheel_handlers.h"

#include "app/claim_reward_performance_observer.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "rewards/widgets/flying_resources.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void DrawCoinEventAwardFlowHandler::StartDrawFlow_() {
  draw_->RegisterOnEndOfExecuted({this, &DrawCoinEventAwardFlowHandler::OnDrawAnswer_});
  draw_->RegisterOnFailOfExecuted([this] { onDrawFlowFail_(); });
  draw_->Execute();
}

void DrawCoinEventAwardFlowHandler::OnDrawAnswer_(int result) {
  // The result waits in the capture while the balances are read, so the coins that StartSpin shows
  // already count this draw.
  currency_->RegisterOnEndOfExecuted([this, result] { Continue_(result); });
  currency_->Execute();
}

void DrawCoinEventAwardFlowHandler::Continue_(int result) {
  if (result != CallResult::kSuccess) {
    // A refusal ends the flow without either callback, so the buttons have to come back here.
    presenter_->EnableAllButton();
    return dialogs_->ShowSimpleDialog({.Content = DrawRefusalText(*texts_, result)});
  }
  PlayBonus_();
  presenter_->RegisterOnWheelStopped({this, &DrawCoinEventAwardFlowHandler::Claim_});
  presenter_->StartSpin();
}

// Live-stream coins fly to their counter on the other event's button, which then shows them.
void DrawCoinEventAwardFlowHandler::PlayBonus_() {
  const int bonus = answer_->GetPackage().BonusAward.AwardNumber;
  if (bonus <= 0) return;
  PerformFlyingResourceView& flights = flights_->View();
  flights.PlayFlyingResource(
      {.NeedAppearSlotAnim = false, .ResourceType = FlyingResourceType::EventCoin2, .FlyItemAmount = bonus});
  // Delayed by the length of the flight, so that the counter does not rise before the coins land.
  eventInvoker_.Invoke([this] { presenter_->RefreshOtherEventButton(); },
                       flights.GetResourceFlyEndPassingTime(FlyingResourceType::EventCoin2));
}

void DrawCoinEventAwardFlowHandler::Claim_() {
  performance_->RegisterOnFlowEndOnce([this] { onDrawFlowEnd_(); });
  performance_->StartFlow(answer_->GetPackage().AppliedAwards);
}

}  // namespace zandrel
