/*
 * Joins the list, detail and level-up panels into two flows that share the same presenters. For
 * the current deck, a choice or an upgrade goes to the server, and the panels are opened again
 * once it has answered. For another bag, the choice is only noted in otherBag_ and handed back
 * when the list closes. otherBagMode_ tells the flows apart: while it is not Identity, the panels
 * belong to that other bag.
 */
#include "boosts/arcane_facade.h"

#include "boosts/arcanes/arcane_presenters.h"
#include "boosts/arcanes/arcane_views.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void ArcaneFacade::SetUp() {
  // Opening a detail from the main bag changes the tips that the list's red dots are read from, so
  // the list is drawn again afterwards.
  detail_->RegisterOnDetailClosed([this] { list_->RefreshTip(); });
}

// Also serves to bring an open list up to date after a switch or a level-up, since it hands over
// the current states and the arcane now in use. It closes the detail on the way.
void ArcaneFacade::OpenMainPanelFromMainBag() {
  detail_->ClosePanel();
  list_->OpenPanel({.States = arcanes_->GetArcaneStates(),
                    .InUse = parser_->GetCurrentDeckUseArcaneID(),
                    .OnSelect = {this, &ArcaneFacade::OpenDetailFromMainBag_},
                    .OnClose = [this] {
                      list_->ClosePanel();
                      onMainPanelClosed_();
                      onRefreshTip_();
                    }});
}

void ArcaneFacade::OpenMainPanelFromOtherBag(ArcaneIDType currentArcaneId, std::vector<ArcaneState> states,
                                             ArcaneOpenMode openMode) {
  otherBagMode_ = openMode;
  otherBag_->RecordArcaneStatesFromProtocol(std::move(states));
  OpenOtherBagList_(currentArcaneId);
}

void ArcaneFacade::CloseArcaneBagSubSystem(ArcaneOpenMode openMode) {
  // A bag that does not hold the panels cannot close them for the one that does.
  if (openMode != otherBagMode_) return;
  otherBagMode_ = ArcaneOpenMode::Identity;
  list_->ClosePanel();
  detail_->ClosePanel();
}

void ArcaneFacade::OpenDetailPanelFromOtherSystem(ArcaneIDType arcaneId, int level, ArcaneOpenMode openMode) {
  // IsUsing is set whatever the deck holds, as it keeps the use button hidden.
  detail_->OpenPanel(
      {.OpenMode = openMode, .State = ArcaneParser::GetTargetArcaneState(arcaneId, level), .IsUsing = true});
}

void ArcaneFacade::OpenDetailFromMainBag_(ArcaneIDType arcaneId) {
  detail_->OpenPanel({.State = arcanes_->GetArcaneState(arcaneId),
                      .IsUsing = arcaneId == parser_->GetCurrentDeckUseArcaneID(),
                      .OnUse = {this, &ArcaneFacade::Switch_},
                      .OnUpgrade = {this, &ArcaneFacade::LevelUp_}});
}

void ArcaneFacade::Switch_(ArcaneIDType arcaneId) {
  // Kept from the moment of sending, so that the answer is applied to the deck it was asked for,
  // even if another has become current meanwhile.
  const int deckId = decks_->CurrentDeckId();
  switchArcane_->RegisterOnReceivePackageEvent(
      [this, deckId, arcaneId](const SwitchCurrentArcaneResultPackage& answer) {
        if (answer.Result != CallResult::kSuccess)
          return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "ArcaneSwitchFailed"});
        // The deck is updated before the list opens, because opening reads the arcane in use
        // again.
        decks_->SetDeckArcane(deckId, arcaneId);
        OpenMainPanelFromMainBag();
        onSwitchSuccess_();
      });
  switchArcane_->SendSwitchCurrentMasterSkillProtocol(deckId, arcaneId);
}

void ArcaneFacade::ShowAsRead() {
  // Another bag's panels show the levels that it was handed.
  if (otherBagMode_ != ArcaneOpenMode::Identity) return;
  levelUpResult_->ClosePanel();
  // Both values are noted before the list is reopened, because that closes the detail. With both
  // panels open, the list is refreshed first and the detail then comes back for the same arcane.
  const bool isDetailOpen = detail_->IsOpen() && detail_->OpenMode() == ArcaneOpenMode::MainBag;
  const ArcaneIDType shown = detail_->Shown();
  if (list_->IsOpen()) OpenMainPanelFromMainBag();
  if (isDetailOpen) OpenDetailFromMainBag_(shown);
  onLevelUpSuccess_();
}

void ArcaneFacade::ShowChoiceAsRead() {
  if (otherBagMode_ != ArcaneOpenMode::Identity) return;
  detail_->ClosePanel();
  if (list_->IsOpen()) OpenMainPanelFromMainBag();
  onSwitchSuccess_();
}

void ArcaneFacade::LevelUp_(ArcaneIDType arcaneId) {
  levelUp_->RegisterOnReceivePackageEvent([this](const LevelUpArcaneResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess)
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "ArcaneLevelUpFailed"});
    // The level is not raised locally. The arcanes, currencies and master info are fetched first,
    // and the result opens only after that, so that it can draw the new level.
    refresh_.Run({getArcanes_, updateCurrencies_, getMasterInfo_},
                 [this, risen = answer.ArcaneID] { OnLevelledUp_(risen); });
  });
  levelUp_->SendLevelUpMasterSkillProtocol(arcaneId);
}

void ArcaneFacade::OnLevelledUp_(ArcaneIDType arcaneId) {
  // LevelUp_ is passed on as the upgrade action, so the next level can be bought straight from the
  // result.
  levelUpResult_->OpenPanel(arcaneId, {this, &ArcaneFacade::LevelUp_}, [this] {
    levelUpResult_->ClosePanel();
    list_->RefreshTip();
    onRefreshPlayerExp_();
  });
  OpenMainPanelFromMainBag();
  onLevelUpSuccess_();
}

// Choosing and removing both end here, with None standing for a removal. The choice is stored
// before the list opens, and the detail's use button leads back to the list through this method.
void ArcaneFacade::OpenOtherBagList_(ArcaneIDType chosen) {
  otherBag_->SetCurrentUseArcaneID(chosen);
  detail_->ClosePanel();
  list_->OpenPanel({.OpenMode = otherBagMode_,
                    .States = otherBag_->GetArcaneStates(),
                    .InUse = chosen,
                    .OnSelect = {this, &ArcaneFacade::OpenDetailFromOtherBag_},
                    .OnClose = [this] {
                      // Gives up the panels before reporting the choice, so that a callback may
                      // open a bag again without having it closed behind it.
                      CloseArcaneBagSubSystem(otherBagMode_);
                      onOtherBagModifyOver_(otherBag_->GetCurrentUseArcaneID());
                    }});
}

void ArcaneFacade::OpenDetailFromOtherBag_(ArcaneIDType arcaneId) {
  // The level is the one this bag was handed, which may differ from the player's own.
  const ArcaneState offered = otherBag_->GetArcaneState(arcaneId);
  detail_->OpenPanel({.OpenMode = otherBagMode_,
                      .State = ArcaneParser::GetTargetArcaneState(arcaneId, offered.Lv),
                      .IsUsing = arcaneId == otherBag_->GetCurrentUseArcaneID(),
                      .CanUseRemove = true,
                      .OnUse = {this, &ArcaneFacade::OpenOtherBagList_},
                      .OnRemove = [this] { OpenOtherBagList_(ArcaneIDType::None); }});
}

}  // namespace zandrel
