/*
 * Opens the bet wheel step by step: the coin event must be active, then the define is fetched,
 * then, if the define asks for it, the registration. Each step continues from the end callback of
 * the one before, and the last opens either the panel or the ranking page.
 */
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"

#include "modes/coin_event/bet_wheel/bet_wheel_handlers.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void BetWheelFacade::SetUp() { presenter_->SetUp(); }

void BetWheelFacade::OpenPanel() {
  if (!parser_->IsCoinEventActive()) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
  }
  getDefine_->RegisterOnEndOfExecuted({this, &BetWheelFacade::OnDefine_});
  getDefine_->Execute();
}

void BetWheelFacade::OnDefine_() {
  if (!define_->NeedToCheckIfRegistered()) return Open_();
  getRegistered_->RegisterOnEndOfExecuted([this](bool answered) {
    // No answer is kept apart from not being registered, which leads to the ranking page.
    if (!answered) return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventErrorMsg"});
    if (registered_->AlreadyRegister()) return Open_();
    OpenRanking_();
  });
  getRegistered_->Execute();
}

void BetWheelFacade::Open_() {
  presenter_->RegisterOnClickExit({this, &BetWheelFacade::Close_});
  presenter_->RegisterOnClickRank({this, &BetWheelFacade::OpenRanking_});
  presenter_->RegisterOnClickDrawButton([this] { flow_->StartDrawFlow(); });
  presenter_->OpenPanel();
}

void BetWheelFacade::OpenRanking_() { onOpenWebPage_(define_->GetRankingBoardURL()); }

void BetWheelFacade::Close_() {
  presenter_->ClosePanel();
  onNeedRefreshEventButton_();
}

void BetWheelFacade::ShowAsRead() {
  if (presenter_->IsOpen()) presenter_->ShowAsRead();
}

// Passed on even when the panel is closed, because the stake has to go back in any case.
void BetWheelFacade::ShowDrawAsRead() { presenter_->ShowDrawAsRead(); }

void BetWheelFacade::OnUpdate(float deltaTime) {
  flow_->OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
}

}  // namespace zandrel
