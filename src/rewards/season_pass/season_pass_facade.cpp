/*
 * Joins the season pass's presenters and handlers by callbacks, and passes calls from other
 * features on to the one that does the work. The lobby button opens the panel, the panel's
 * purchase button opens the ticket's dialog, and a finished purchase leads back to the panel.
 * SetUp has to run first, since without its callbacks the clicks and the handlers' events lead
 * nowhere; after that OnUpdate drives the timers. A new season is read as a chain of commands, the
 * two road definitions and then the season's record, before the button and an open panel show it.
 */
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
  seasonPassPresenter_->RegisterOnClickPurchaseButtonEvent([this] { OpenPurchaseDialog(); });
  seasonPassPresenter_->RegisterOnClickExitButtonEvent({this, &SeasonPassFacade::Exit_});
  purchaseSeasonPassDialogPresenter_->RegisterOnClickCancelButtonEvent(
      [this] { purchaseSeasonPassDialogPresenter_->Hide(); });
  // One lambda serves both buttons, as the presenter already passes the ticket type, 1 or 2, with
  // the price.
  const auto buy = [this](int ticketType, std::string price) {
    purchaseSeasonPassHandler_->OnClickPurchaseButtonEvent(ticketType, price);
  };
  purchaseSeasonPassDialogPresenter_->RegisterOnBuyTicketButtonEvent(buy);
  purchaseSeasonPassDialogPresenter_->RegisterOnBuyPremiumButtonEvent(buy);
  purchaseSeasonPassHandler_->RegisterOnPurchaseSuccessEvent([this] {
    purchaseSeasonPassDialogPresenter_->Hide();
    onPurchaseSuccess_();
  });
  purchaseSeasonPassHandler_->RegisterOnOpenSeasonPassPanelEvent([this] { ShowSeasonPassPanel(); });
  // A kept payment closes the dialog as a success does, but onPurchaseSuccess_ is not called.
  purchaseSeasonPassHandler_->RegisterOnPaymentKept([this] { purchaseSeasonPassDialogPresenter_->Hide(); });
  // Raised at the start of a build, so the header and the dialog's texts are filled in before the
  // rows.
  seasonPassPanelHandler_->RegisterOnBuildContentEvent(
      [this] { displaySeasonPassPropertyHandler_->DisplayInfoProperty(); });
  seasonPassPanelHandler_->RegisterOnPressContentEvent([this](int index, bool isPaid, Vec2 position) {
    pressSeasonPassContentEventHandler_->TriggerSeasonContentPressEvent(index, isPaid, position);
  });
  seasonPassPanelHandler_->RegisterOnBuildFooterHint(
      [this](int purchaseLevel) { seasonPassFooterHintHandler_->BuildFooterHintContent(purchaseLevel); });
  pressSeasonPassContentEventHandler_->RegisterOnUpdateSeasonContentEvent(
      [this](int index, bool isPaid) { seasonPassPanelHandler_->UpdateSeasonContentEvent(index, isPaid); });
  pressSeasonPassContentEventHandler_->RegisterOnClaimRefused([this] {
    // The refusal is reported after another read of the pass, by when the player may have left.
    // The rebuild ends in Show, so without this check it would bring the closed panel back.
    if (seasonPassPresenter_->IsViewActive()) seasonPassPanelHandler_->OnEndOfPurchaseLevelEvent();
  });
  // The panel is built again from what the server holds now; the dialog's countdown follows the record by itself.
  displaySeasonPassPropertyHandler_->RegisterOnSeasonMovedOn([this] {
    // The record may also have been asked for by the ticket's dialog opened from the store, with
    // no panel behind it; then there is nothing to build again.
    if (IsPanelOpen()) ShowSeasonPassPanel();
  });
  seasonPassObserver_->RegisterUpdateSeasonPassDefine([this](Callback<> onEnd) { UpdateSeasonPassDefine(onEnd); });
}

// The one-second countdowns, the footer's hint and the counting of flags move on from here, so
// they stand still while this is not called.
void SeasonPassFacade::OnUpdate(float deltaTime) {
  seasonPassPanelHandler_->OnUpdate(deltaTime);
  seasonPassFooterHintHandler_->OnUpdate(deltaTime);
  displaySeasonPassPropertyHandler_->OnUpdate(deltaTime);
  performAddFlagHandler_->OnUpdate(deltaTime);
}

void SeasonPassFacade::ShowSeasonPassPanel() { seasonPassPanelHandler_->ShowSeasonPassPanel(); }

void SeasonPassFacade::OpenPurchaseDialogFromStore() {
  // The panel may not have been built yet, so the season's names, the paid state and the
  // countdown, which its build would have set, are filled in first.
  displaySeasonPassPropertyHandler_->DisplayInfoPropertyFromStore();
  OpenPurchaseDialog();
}

void SeasonPassFacade::OpenPurchaseDialog() {
  purchaseSeasonPassDialogPresenter_->Initialize();
  purchaseSeasonPassDialogPresenter_->Show();
}

void SeasonPassFacade::RegisterRefreshCurrencyWithFlyAnim(Callback<> action) {
  purchaseSeasonPassHandler_->RegisterRefreshCurrencyWithFlyAnim(std::move(action));
}

void SeasonPassFacade::ShowSeasonPassPanelToTargetLevel(int targetLevel) {
  seasonPassPanelHandler_->ShowSeasonPassPanelToTargetLevel(targetLevel);
}

bool SeasonPassFacade::IsPanelOpen() const { return seasonPassPresenter_->IsViewActive(); }

void SeasonPassFacade::ShowAsRead() {
  if (purchaseSeasonPassDialogPresenter_->IsOpen()) purchaseSeasonPassDialogPresenter_->Hide();
  if (IsPanelOpen()) ShowSeasonPassPanel();
  RefreshEnterSeasonPassButtonDirectly();
}

void SeasonPassFacade::RefreshEnterSeasonPassButtonDirectly() {
  enterSeasonPassButtonPresenter_->RefreshEnterSeasonPassButtonDirectly();
}

void SeasonPassFacade::RefreshEnterSeasonPassButtonWithFlyAnim(int increaseFlags) {
  performAddFlagHandler_->RefreshEnterSeasonPassButtonWithFlyAnim(increaseFlags);
}

// The new-season dialog's exit is shared with the lobby's own announcement, which may take it over: so the road is
// fetched now, and an open panel is built again from it under the dialog. A panel under the notice of the season's
// end is closing, told to be opened again: it is left as it is.
void SeasonPassFacade::OnStartNewSeasonEvent() {
  // A lambda, because the question is asked twice: now, and again after the fetches.
  const auto isShowing = [this] { return IsPanelOpen() && !displaySeasonPassPropertyHandler_->IsTellingSeasonEnd(); };
  const bool isOpen = isShowing();
  if (isOpen) startNewSeasonDialogPresenter_->OpenPanel();
  UpdateSeasonPassDefine([this, isOpen, isShowing] {
    getCurrentSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted([this, isOpen, isShowing] {
      enterSeasonPassButtonPresenter_->RefreshEnterSeasonPassButtonDirectly();
      // Three answers have come in since isOpen was taken, and the panel may have been closed or
      // the season's end announced meanwhile, so the present state has to agree as well.
      if (isOpen && isShowing()) ShowSeasonPassPanel();
    });
    getCurrentSeasonPassInfoQueueCommand_->Execute();
  });
}

void SeasonPassFacade::UpdateSeasonPassDefine(Callback<> onEnd) {
  // Both stored files are deleted before the first fetch. The commands then run one after the
  // other: the premium one starts at the end of the first, and onEnd waits for the second, so it
  // finds both definitions renewed.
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
  // Listeners outside are told last, after the button has been refreshed and the panel told to
  // hide.
  onExitSeasonPassPanelEvent_();
}

}  // namespace zandrel
