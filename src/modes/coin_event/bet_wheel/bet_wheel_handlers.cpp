/*
 * Runs one draw from the locked buttons through the server's answer and the balances to the spin
 * and the rewards. The buttons are enabled again after a failed draw, a refusal or the end of the
 * reward performance.
 */
#include "modes/coin_event/bet_wheel/bet_wheel_handlers.h"

#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void DrawBetWheelAwardFlowHandler::StartDrawFlow() {
  presenter_->DisableAllButton();
  draw_->RegisterOnEndOfExecuted({this, &DrawBetWheelAwardFlowHandler::OnDrawAnswer_});
  draw_->RegisterOnFailOfExecuted([this] { presenter_->EnableAllButton(); });
  draw_->Execute();
}

void DrawBetWheelAwardFlowHandler::OnDrawAnswer_(int result) {
  // The result waits in the capture, so the balances are read after a refusal too.
  currency_->RegisterOnEndOfExecuted([this, result] { Continue_(result); });
  currency_->Execute();
}

void DrawBetWheelAwardFlowHandler::Continue_(int result) {
  if (result != CallResult::kSuccess) {
    presenter_->EnableAllButton();
    return dialogs_->ShowSimpleDialog({.Content = DrawRefusalText(*texts_, result)});
  }
  // Registered before the spin, whose stop leads on to the rewards.
  presenter_->RegisterOnWheelStopEvent({this, &DrawBetWheelAwardFlowHandler::Claim_});
  presenter_->StartDrawFlow();
}

void DrawBetWheelAwardFlowHandler::Claim_() {
  performance_->RegisterOnFlowEndOnce([this] { presenter_->EnableAllButton(); });
  performance_->StartFlow(answer_->GetPackage().AppliedAwards);
}

}  // namespace zandrel
