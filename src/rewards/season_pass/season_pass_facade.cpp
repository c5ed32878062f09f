#include "rewards/season_pass/season_pass_facade.h"

#include "framework/view/view_bindings.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/enter_season_pass_button.h"
#include "rewards/season_pass/season_pass_dialogs.h"
#include "rewards/season_pass/season_pass_handlers.h"
#include "rewards/season_pass/season_pass_observer.h"
#include "rewards/season_pass/season_pass_views.h"
#include "ui/dialogs/new_season_dialog.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void SeasonPassFacade::SetUp() {
  seasonPassPanelHandler_->SetUp();
  enterSeasonPassButtonPresenter_->RegisterOnClickSeasonPass([this] { ShowSeasonPassPanel(); });
  // TODO(store): purchases: the panel's ticket button opens PurchaseSeasonPassDialogPresenter, whose buy buttons go to
  // PurchaseSeasonPassHandler::OnClickPurchaseButtonEvent
  seasonPassPresenter_->RegisterOnClickExitButtonEvent({this, &SeasonPassFacade::Exit_});
  seasonPassPanelHandler_->RegisterOnBuildContentEvent(
      [this] { displaySeasonPassPropertyHandler_->DisplayInfoProperty(); });
  seasonPassPanelHandler_->RegisterOnPressContentEvent([this](int index, bool isPaid, Vec2 position) {
    pressSeasonPassContentEventHandler_->TriggerSeasonContentPressEvent(index, isPaid, position);
  });
  seasonPassPanelHandler_->RegisterOnBuildFooterHint(
      [this](int purchaseLevel) { seasonPassFooterHintHandler_->BuildFooterHintContent(purchaseLevel); });
  pressSeasonPassContentEventHandler_->RegisterOnUpdateSeasonContentEvent(
      [this](int index, bool isPaid) { seasonPassPanelHandler_->UpdateSeasonContentEvent(index, isPaid); });
  seasonPassObserver_->RegisterUpdateSeasonPassDefine([this](Callback<> onEnd) { UpdateSeasonPassDefine(onEnd); });
}

void SeasonPassFacade::OnUpdate(float deltaTime) {
  seasonPassPanelHandler_->OnUpdate(deltaTime);
  seasonPassFooterHintHandler_->OnUpdate(deltaTime);
  displaySeasonPassPropertyHandler_->OnUpdate(deltaTime);
  performAddFlagHandler_->OnUpdate(deltaTime);
}

void SeasonPassFacade::ShowSeasonPassPanel() { seasonPassPanelHandler_->ShowSeasonPassPanel(); }

void SeasonPassFacade::ShowSeasonPassPanelToTargetLevel(int targetLevel) {
  seasonPassPanelHandler_->ShowSeasonPassPanelToTargetLevel(targetLevel);
}

bool SeasonPassFacade::IsPanelOpen() const { return seasonPassPresenter_->IsViewActive(); }

void SeasonPassFacade::RefreshEnterSeasonPassButtonDirectly() {
  enterSeasonPassButtonPresenter_->RefreshEnterSeasonPassButtonDirectly();
}

void SeasonPassFacade::RefreshEnterSeasonPassButtonWithFlyAnim(int increaseFlags) {
  performAddFlagHandler_->RefreshEnterSeasonPassButtonWithFlyAnim(increaseFlags);
}

// The new-season dialog's exit is shared with the lobby's own announcement, which may take it over: so the road is
// fetched now, and an open panel is built again from it under the dialog.
void SeasonPassFacade::OnStartNewSeasonEvent() {
  const bool isOpen = IsPanelOpen();
  if (isOpen) startNewSeasonDialogPresenter_->OpenPanel();
  UpdateSeasonPassDefine([this, isOpen] {
    getCurrentSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted([this, isOpen] {
      enterSeasonPassButtonPresenter_->RefreshEnterSeasonPassButtonDirectly();
      if (isOpen) ShowSeasonPassPanel();
    });
    getCurrentSeasonPassInfoQueueCommand_->Execute();
  });
}

void SeasonPassFacade::UpdateSeasonPassDefine(Callback<> onEnd) {
  getSeasonPassDefineQueueCommand_->DeleteFile();
  getSeasonPassPremiumDefineQueueCommand_->DeleteFile();
  getSeasonPassDefineQueueCommand_->RegisterOnEndOfExecuted([this, onEnd] {
    getSeasonPassPremiumDefineQueueCommand_->RegisterOnEndOfExecuted(onEnd);
    getSeasonPassPremiumDefineQueueCommand_->Execute();
  });
  getSeasonPassDefineQueueCommand_->Execute();
}

void SeasonPassFacade::RegisterOnHidePlayerInfoBar(Callback<> action) {
  seasonPassPresenter_->RegisterOnHidePlayerInfoBar(std::move(action));
}

void SeasonPassFacade::RegisterOnShowPlayerInfoBar(Callback<> action) {
  seasonPassPresenter_->RegisterOnShowPlayerInfoBar(std::move(action));
}

void SeasonPassFacade::Exit_() {
  enterSeasonPassButtonPresenter_->RefreshEnterSeasonPassButtonDirectly();
  seasonPassPanelHandler_->HidePanel();
  displaySeasonPassPropertyHandler_->Hide();
  onExitSeasonPassPanelEvent_();
}

void SeasonPassModule(Kernel& kernel) {
  kernel.BindEach<SeasonPassPresenter, SeasonPassPanelHandler, SeasonPassFooterHintHandler,
                  SeasonPassPurchaseLevelBuilder, SeasonPassContentBuilder, PressSeasonPassContentEventHandler,
                  DisplaySeasonPassPropertyHandler, SeasonPassFacade, PerformAddFlagHandler,
                  SeasonPassClaimCollectGoldPresenter, SeasonPassPayNextSlotDialogPresenter,
                  EnterSeasonPassButtonPresenter>();
  BindToTemplate<EnterSeasonPassButtonView>(kernel, "rewards/season_pass/button");
  BindToLazyViewFactory<SeasonPassView, SeasonPassCanvasAttr>(kernel, "rewards/season_pass/panel");
  BindToLazyViewFactory<SeasonPassPayNextSlotDialogView, SeasonPassCanvasAttr>(kernel,
                                                                               "rewards/season_pass/next_level");
  BindToLazyViewFactory<SeasonPassClaimCollectGoldView, SeasonPassCanvasAttr>(kernel,
                                                                              "rewards/season_pass/collect_gold");
}

}  // namespace zandrel
