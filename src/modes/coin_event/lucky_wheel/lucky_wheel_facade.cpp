/*
 * Leads the lucky wheel from opening through a draw to its refresh. SetUp has to run first,
 * because it wires both presenters; OpenPanel then checks the event, fetches the background and
 * reads the draw info before the panel shows. OnUpdate must keep being called, as the draw flow
 * and the panel count their delays in it.
 */
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"

#include "modes/coin_event/lucky_wheel/lucky_wheel_handlers.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void LuckyWheelFacade::SetUp() {
  presenter_->SetUp();
  detail_->SetUp();
  presenter_->RegisterOnPanelClosed([this] { onNeedRefreshEventButton_(); });
}

void LuckyWheelFacade::OpenPanel() {
  if (!parser_->IsCoinEventActive()) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
  }
  FetchEventBackground(*getSprite_, event_->GetEventBackgroundURL(), [this](const Sprite& background) {
    presenter_->SetSprites(background);
    Open_();
  });
}

void LuckyWheelFacade::ClosePanel() { presenter_->ClosePanel(); }

void LuckyWheelFacade::RegisterOnClickOtherEventButton(Callback<> action) {
  presenter_->RegisterOnClickOtherEvent(std::move(action));
}

void LuckyWheelFacade::Open_() {
  getDrawInfo_->RegisterOnEndOfExecuted([this](bool) {
    presenter_->RegisterOnClickDraw({this, &LuckyWheelFacade::StartDraw_});
    presenter_->RegisterOnClickRewardDetail([this] { detail_->Show(); });
    presenter_->OpenPanel();
  });
  getDrawInfo_->Execute();
}

// No balance check here: the server refuses a draw that it can't be paid for.
void LuckyWheelFacade::StartDraw_() {
  // The buttons stay off until the draw is settled. The end callback brings them back after the
  // slots have swapped, the fail callback at once; a refused draw calls neither, as the flow
  // handler enables them itself.
  presenter_->DisableAllButton();
  flow_->RegisterOnDrawFlowEndEvent([this] { presenter_->RefreshPanel(); });
  flow_->RegisterOnDrawFlowFailEvent([this] { presenter_->EnableAllButton(); });
  flow_->StartDrawFlow_();
}

void LuckyWheelFacade::ShowAsRead() {
  if (!presenter_->IsOpen()) return;
  readDrawInfoAgain_->RegisterOnEndOfExecuted([this](bool) {
    // Asked a second time because the panel may have closed during the read.
    if (presenter_->IsOpen()) presenter_->ShowAsRead();
  });
  readDrawInfoAgain_->Execute();
}

void LuckyWheelFacade::OnUpdate(float deltaTime) {
  flow_->OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
}

}  // namespace zandrel
