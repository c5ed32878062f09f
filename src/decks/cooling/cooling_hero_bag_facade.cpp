/*
 * Runs a cooling deck through the shared hero bag: it records which deck is current, fills the bag
 * from the stored decks and points the bag's requests at itself or at the handlers. RefreshPanel_
 * redraws from what is stored, while RefreshPanelWithProtocol_ asks the server first. A one-second
 * timer, moved on by OnUpdate, counts a resting deck down. isShowingCoolingDeck_ tells the timer
 * whether the bag is still on one of these decks.
 */
#include "decks/cooling/cooling_hero_bag_facade.h"

#include "decks/cooling/cooling_bag_handlers.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/copy_bag_hero_observer.h"
#include "net/protocols/common/call_result.h"
#include "net/result_step.h"

namespace zandrel {

void CoolingHeroBagFacade::OpenPanel(CoolingDeckType deckType, int deckIndex) {
  // Has to come first, because Build below and the timer's test of rest read the current kind and
  // index from this model.
  coolingHeroBagLocalModel_->SetCurrentDeckInfo(deckType, deckIndex);
  observer_->OnPanelOpening(deckType);
  const OpenHeroBagData data = openCoolingHeroBagDataBuilder_->Build();
  HeroBagObserver& bag = *heroBagObserver_;
  // Other features use the same bag, so these callbacks are set again at each opening and replace
  // whatever was bound before.
  bag.OnNeedSelectDeck = {this, &CoolingHeroBagFacade::SelectDeck_};
  bag.OnNeedSelectArcane = {&*coolingHeroBagSwitchArcaneHandler_,
                            &CoolingHeroBagSwitchArcaneHandler::OnNeedSelectArcane};
  bag.OnNeedOpenMastery = {&*coolingHeroBagSwitchMasteryHandler_,
                           &CoolingHeroBagSwitchMasteryHandler::OnNeedOpenMastery};
  bag.OnNeedClearDeck = {&*coolingHeroBagEditHeroHandler_, &CoolingHeroBagEditHeroHandler::OnNeedClearDeck};
  bag.OnNeedRemoveDeckHero = {&*coolingHeroBagEditHeroHandler_, &CoolingHeroBagEditHeroHandler::OnNeedRemoveDeckHero};
  bag.OnNeedSendSwapDeckHeroProtocol = {&*coolingHeroBagEditHeroHandler_,
                                        &CoolingHeroBagEditHeroHandler::SendSwapDeckHeroProtocol};
  bag.OnNeedSendPutHeroToDeckProtocol = {&*coolingHeroBagEditHeroHandler_,
                                         &CoolingHeroBagEditHeroHandler::SendPutHeroToDeckProtocol};
  bag.OnNeedSetDeckHeroTransState = {&*coolingHeroBagEditHeroHandler_,
                                     &CoolingHeroBagEditHeroHandler::OnNeedSetDeckHeroTransState};
  bag.OnHeroCardDetailClosed = {this, &CoolingHeroBagFacade::RefreshPanel_};
  bag.OnNeedPaste = {this, &CoolingHeroBagFacade::Paste_};
  bag.OnPanelClosed = {this, &CoolingHeroBagFacade::OnPanelClosed_};
  isShowingCoolingDeck_ = true;
  bag.OpenPanel(data);
  coolingHeroBagEditHeroHandler_->RegisterOnNeedRefreshBagWithProtocol([this] { RefreshPanelWithProtocol_({}); });
  StartUpdateDeckRemainTime_();
}

// Leaves isShowingCoolingDeck_ alone; the flag falls when the bag reports its close through
// OnPanelClosed_.
void CoolingHeroBagFacade::ClosePanel() { heroBagObserver_->ClosePanel(); }

void CoolingHeroBagFacade::RegisterOnNeedSelectArcane(
    Callback<ArcaneIDType, std::vector<ArcaneState>, ArcaneOpenMode> action) {
  coolingHeroBagSwitchArcaneHandler_->RegisterOnNeedSelectArcane(std::move(action));
}

void CoolingHeroBagFacade::RegisterOnNeedOpenMastery(Callback<int, int, std::string> action) {
  coolingHeroBagSwitchMasteryHandler_->RegisterOnNeedOpenMastery(std::move(action));
}

void CoolingHeroBagFacade::OnNeedSwitchArcane(ArcaneIDType arcaneId) {
  coolingHeroBagSwitchArcaneHandler_->OnNeedSwitchArcane(arcaneId);
}

void CoolingHeroBagFacade::OnNeedSwitchMastery(const std::string& masterySet) {
  coolingHeroBagSwitchMasteryHandler_->OnNeedSwitchMastery(masterySet);
}

// Changes only the index and keeps the kind. The model is set before the redraw, which would
// otherwise show the previous deck.
void CoolingHeroBagFacade::SelectDeck_(int deckIndex) {
  coolingHeroBagLocalModel_->SetCurrentDeckInfo(coolingHeroBagLocalModel_->GetCurrentDeckType(), deckIndex);
  RefreshPanel_();
  StartUpdateDeckRemainTime_();
}

void CoolingHeroBagFacade::RefreshPanel_() { heroBagObserver_->RefreshPanel(openCoolingHeroBagDataBuilder_->Build()); }

void CoolingHeroBagFacade::RefreshPanelWithProtocol_(Callback<> onSuccess) {
  // The callback is registered before sending, and holds its own copy of onSuccess because the
  // answer comes after this method has returned. On failure the bag stays as drawn and onSuccess
  // is not run.
  getCoolingDeckInfoQueueCommand_->RegisterOnEndOfExecuted([this, onSuccess](int result) {
    if (result != CallResult::kSuccess) return;
    RefreshPanel_();
    onSuccess();
  });
  getCoolingDeckInfoQueueCommand_->SendProtocol(coolingHeroBagLocalModel_->GetCurrentDeckType());
}

void CoolingHeroBagFacade::StartUpdateDeckRemainTime_() {
  if (openCoolingHeroBagDataBuilder_->IsDeckInCD()) KeepUpdatingDeckRemainTime_();
}

// The steps go on while the bag is closed, but redraw it only while it shows a cooling deck.
void CoolingHeroBagFacade::KeepUpdatingDeckRemainTime_() {
  // Asks about the deck that is current now, not the one the timer started on. With 2 seconds left
  // the text is updated, again at 1, and at 0 the whole bag is redrawn so that the slot locks go.
  // Selecting a rested deck ends the steps in the same way.
  if (!openCoolingHeroBagDataBuilder_->IsDeckInCD()) {
    eventInvoker_.CancelAllInvoke();
    if (isShowingCoolingDeck_) RefreshPanel_();
    return;
  }
  if (isShowingCoolingDeck_)
    heroBagObserver_->UpdateDeckRemainTime(openCoolingHeroBagDataBuilder_->GetDeckRemainTime());
  eventInvoker_.Invoke(this, &CoolingHeroBagFacade::KeepUpdatingDeckRemainTime_, 1.f);
}

// The copy has been fitted to this deck; its forms start normal.
void CoolingHeroBagFacade::Paste_(const CopyBagHeroData& copy) {
  const DeckSet& deck = coolingHeroBagLocalModel_->GetCurrentDeckData();
  const SetCoolingDeckSetPackage request{.DeckType = coolingHeroBagLocalModel_->GetCurrentDeckType(),
                                         .DeckID = deck.DeckID,
                                         .MasterySet = copy.MasterySet,
                                         .ArcaneID = copy.ArcaneID,
                                         .Heroes = copy.HeroIDs,
                                         .EvoSet = HeroTransStateConvertor::GetDefaultStatesString()};
  setCoolingDeckSetQueueCommand_->Send(request, [this](int result) {
    // Tested before the general failure, because a refusal has a message for the player; other
    // failures end here without one.
    if (IsTurnedDown(result)) return copyBagHeroObserver_->ShowCannotPastePopMsg();
    if (result != CallResult::kSuccess) return;
    // The finish message compares heroes, so it waits for the fetched decks and reads the deck
    // again then. If the fetch fails, no finish message appears.
    RefreshPanelWithProtocol_([this] {
      copyBagHeroObserver_->ShowPasteFinishPopMsg(coolingHeroBagLocalModel_->GetCurrentDeckData().Heroes);
    });
  });
}

void CoolingHeroBagFacade::OnPanelClosed_() {
  // Lowered before the listener runs: if the listener opens a cooling deck at once, the flag that
  // OpenPanel raises is kept.
  isShowingCoolingDeck_ = false;
  onPanelClosed_();
}

}  // namespace zandrel
