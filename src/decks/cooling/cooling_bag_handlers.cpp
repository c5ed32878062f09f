/*
 * Carries out the player's edits to a cooling deck: clearing it, changing its heroes and their
 * forms, and switching its arcane or mastery. Each edit goes to the server first. On success the
 * handlers change coolingDecks_ and then hand the bag newly built data, in that order; clearing
 * instead raises an event that asks for a refresh. A result may come after the player has turned
 * to another deck, so the handlers that change local data note the deck before they send.
 */
#include "decks/cooling/cooling_bag_handlers.h"

#include "app/model/account_info.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/hero_bag_observer.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/hero_card_detail_observer.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/decks/cooling_decks.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

// Returns true when the deck is cooling down, and has then already told the player, so callers
// simply leave.
bool CoolingHeroBagHandlerBase::CheckDeckInCD_() {
  if (!coolingDeckParser_->CheckTeamIsCooling(DeckType_(), DeckIndex_())) return false;
  ShowPopUpMsgDialog_("GuildBattleTeamCoolDowning");
  return true;
}

void CoolingHeroBagHandlerBase::ShowPopUpMsgDialog_(const char* key) {
  dialogObserver_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

// Call it after coolingDecks_ has been changed, since the bag's data is built at this moment.
void CoolingHeroBagHandlerBase::RefreshBag_() {
  heroBagObserver_->RefreshPanel(openCoolingHeroBagDataBuilder_->Build());
}

// These three ask the local model at each call and so follow the current selection. Result
// handlers should use values noted before the send instead.
CoolingDeckType CoolingHeroBagHandlerBase::DeckType_() const { return coolingHeroBagLocalModel_->GetCurrentDeckType(); }
int CoolingHeroBagHandlerBase::DeckIndex_() const { return coolingHeroBagLocalModel_->GetCurrentDeckIndex(); }
// Requests name a deck by this id, while most of the local updates go by its index; the two are
// not interchangeable.
int CoolingHeroBagHandlerBase::DeckID_() const { return coolingHeroBagLocalModel_->GetCurrentDeckData().DeckID; }

void CoolingHeroBagEditHeroHandler::OnNeedClearDeck() {
  // This check uses what is known locally. The server may still answer that the deck is cooling
  // down, which the result handler covers.
  if (CheckDeckInCD_()) return;
  clearCoolingDeckQueueCommand_->Send({.DeckType = DeckType_(), .DeckID = DeckID_()}, [this](int result) {
    // No local deck is changed here; the event leaves the refresh to its listener.
    if (result == CallResult::kSuccess) return onNeedRefreshBagWithProtocolEvent_();
    if (result == CoolingDeckResult::kNotAllowed) return ShowPopUpMsgDialog_("WarDeckCannotCopeDeck");
    if (result == CoolingDeckResult::kCoolingDown) return ShowPopUpMsgDialog_("WarDeckCoolDowning");
    // Results other than those listed end without a message.
    if (result == CoolingDeckResult::kNoSuchDeck) ShowPopUpMsgDialog_("WarDeckUnableToFind");
  });
}

void CoolingHeroBagEditHeroHandler::OnNeedRemoveDeckHero(int slotIndex) {
  // Type and index are noted now and copied into the handler, so that the removal hits the deck
  // the request was about, whichever is current by then.
  const CoolingDeckType deckType = DeckType_();
  const int deckIndex = DeckIndex_();
  removeCoolingDeckHeroQueueCommand_->Send({.DeckType = deckType, .DeckID = DeckID_(), .SlotIndex = slotIndex},
                                           [=, this](int result) {
                                             // Without a delivered result, the local deck and the
                                             // bag stay as they are, and no error is shown from
                                             // here.
                                             if (result == kNotDelivered) return;
                                             if (result != CallResult::kSuccess)
                                               return ShowSwapBagHeroErrorPopUpMsgDialog_("GuildBattleRemoveHero");
                                             // The local deck changes only after the server has
                                             // agreed, so a refusal needs no undoing.
                                             coolingDecks_->RemoveDeckHero(deckType, deckIndex, slotIndex);
                                             RefreshBag_();
                                           });
}

void CoolingHeroBagEditHeroHandler::SendSwapDeckHeroProtocol(int selectedSlotIndex, int targetSlotIndex) {
  const CoolingDeckType deckType = DeckType_();
  const int deckIndex = DeckIndex_();
  const SwapCoolingDeckHeroPackage request{.DeckType = deckType,
                                           .DeckID = DeckID_(),
                                           .SelectedSlotIndex = selectedSlotIndex,
                                           .TargetSlotIndex = targetSlotIndex};
  swapCoolingDeckHeroQueueCommand_->Send(request, [=, this](int result) {
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess) return ShowSwapBagHeroErrorPopUpMsgDialog_("ButtonSwap");
    // Read before the swap, because afterwards the selected slot holds the other hero. If slot 1
    // has hero 10 and slot 3 has hero 20, moving 1 to 3 has to give hero 10 the voice.
    const int heroId = coolingDecks_->GetHeroIDInDeck(deckType, deckIndex, selectedSlotIndex);
    coolingDecks_->SwapDeckHero(deckType, deckIndex, selectedSlotIndex, targetSlotIndex);
    OnSwapHeroSuccess_();
    PlayHeroVoice_(heroId, targetSlotIndex);
  });
}

// Unlike a swap, the hero comes with the call and not from a slot, so its id needs no looking up
// before the local change.
void CoolingHeroBagEditHeroHandler::SendPutHeroToDeckProtocol(int selectedHeroID, int targetSlotIndex,
                                                              HeroTransState heroTransState) {
  const CoolingDeckType deckType = DeckType_();
  const int deckIndex = DeckIndex_();
  const PutHeroToCoolingDeckPackage request{.DeckType = deckType,
                                            .DeckID = DeckID_(),
                                            .SelectedHeroID = selectedHeroID,
                                            .TargetSlotIndex = targetSlotIndex,
                                            .EvoState = heroTransState};
  putHeroToCoolingDeckQueueCommand_->Send(request, [=, this](int result) {
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess) return ShowSwapBagHeroErrorPopUpMsgDialog_("ButtonUse");
    coolingDecks_->PutHeroToDeck(deckType, deckIndex, selectedHeroID, targetSlotIndex, heroTransState);
    OnSwapHeroSuccess_();
    PlayHeroVoice_(selectedHeroID, targetSlotIndex);
  });
}

void CoolingHeroBagEditHeroHandler::OnNeedSetDeckHeroTransState(int slotIndex, HeroTransState state) {
  if (CheckDeckInCD_()) return;
  const CoolingDeckType deckType = DeckType_();
  const int deckIndex = DeckIndex_();
  setCoolingDeckSingleHeroEvoStateQueueCommand_->Send(
      {.DeckType = deckType, .DeckID = DeckID_(), .SlotIndex = slotIndex, .EvoState = state}, [=, this](int result) {
        if (result == kNotDelivered) return;
        if (result != CallResult::kSuccess) return ShowPopUpMsgDialog_("SwitchHeroSkillFailedInfo");
        coolingDecks_->SetDeckHeroTransState(deckType, deckIndex, slotIndex, state);
        // The card detail is told separately, as refreshing the bag goes through another observer.
        heroCardDetailObserver_->SetHeroTransState(state);
        RefreshBag_();
        // Evolve picks the B text; any other state gets the A text.
        ShowPopUpMsgDialog_(state == HeroTransState::Evolve ? "SwitchHeroEvolutionSkillB"
                                                            : "SwitchHeroEvolutionSkillA");
      });
}

// Shared by swapping and putting. It reports a finished swap to the bag's observer instead of
// asking for a plain refresh, and like RefreshBag_ it belongs after the local change.
void CoolingHeroBagEditHeroHandler::OnSwapHeroSuccess_() {
  heroBagObserver_->OnSwapHeroSuccess(openCoolingHeroBagDataBuilder_->Build());
}

void CoolingHeroBagEditHeroHandler::PlayHeroVoice_(int heroId, int targetSlot) {
  // The target slot decides the line: a hero who lands in the leader's slot speaks as the new
  // leader, and one in any other slot as dispatched.
  gameSoundPlayer_->PlayHeroVoice(heroId,
                                  targetSlot == kLeaderSlot ? HeroVoiceType::Beleader : HeroVoiceType::Dispatched);
}

void CoolingHeroBagEditHeroHandler::ShowSwapBagHeroErrorPopUpMsgDialog_(const char* actionKey) {
  // Looks up two texts: the action's name first, which then goes into the failure message as its
  // argument. The content is finished text and not a key, so UseMsgKey is left unset.
  dialogObserver_->ShowPopMsgDialog({.Content = localizationTextDefineModel_->GetTextByKey(
                                         "ButtonFailedInfo_1", localizationTextDefineModel_->GetTextByKey(actionKey))});
}

void CoolingHeroBagSwitchArcaneHandler::OnNeedSelectArcane() {
  // Checked before the choice is offered, so that the player does not pick an arcane for a deck
  // that is cooling down.
  if (CheckDeckInCD_()) return;
  onNeedSelectArcaneEvent_(coolingHeroBagLocalModel_->GetCurrentDeckData().ArcaneID,
                           coolingHeroBagSwitchArcaneBuilder_->BuildAvliableArcaneStatuses(),
                           coolingHeroBagSwitchArcaneBuilder_->GetCurrentArcaneOpenMode());
}

void CoolingHeroBagSwitchArcaneHandler::OnNeedSwitchArcane(ArcaneIDType arcaneID) {
  // Choosing the arcane that the deck already has sends nothing and shows nothing.
  if (arcaneID == coolingHeroBagLocalModel_->GetCurrentDeckData().ArcaneID) return;
  const CoolingDeckType deckType = DeckType_();
  // The id is noted here and not the index, because the local arcane update finds its deck by id.
  const int deckId = DeckID_();
  switchCoolingArcaneQueueCommand_->Send(
      {.DeckType = deckType, .DeckID = deckId, .ArcaneID = static_cast<int>(arcaneID)}, [=, this](int result) {
        if (result == kNotDelivered) return;
        // The particular refusals are tested before the general one below, which would otherwise
        // catch them too and give a vaguer message.
        if (result == CoolingDeckResult::kNoSuchDeck) return ShowPopUpMsgDialog_("WarDeckUnableToFind");
        if (result == CoolingDeckResult::kCoolingDown) return ShowPopUpMsgDialog_("WarDeckCoolDowning");
        if (result != CallResult::kSuccess) return ShowPopUpMsgDialog_("WarDeckCannotChangeArcane");
        coolingDecks_->SwitchArcaneWithProtocol({.DeckID = deckId, .CurrentArcaneID = arcaneID}, deckType);
        RefreshBag_();
      });
}

void CoolingHeroBagSwitchMasteryHandler::OnNeedOpenMastery() {
  if (CheckDeckInCD_()) return;
  // A reference into the local model, read at once for the event and not kept.
  const DeckSet& deck = coolingHeroBagLocalModel_->GetCurrentDeckData();
  onNeedOpenMasteryEvent_(deck.DeckID, accountInfo_->PlayerLv, deck.Mastery);
}

void CoolingHeroBagSwitchMasteryHandler::OnNeedSwitchMastery(const std::string& masterySet) {
  const CoolingDeckType deckType = DeckType_();
  // The request takes the id, but the local update further down takes the index, so this is noted
  // before the send.
  const int deckIndex = DeckIndex_();
  // The handler captures by value, so it has its own copy of the mastery set when the result
  // arrives, even if the caller's string is gone.
  switchCoolingMasteryQueueCommand_->Send({.DeckType = deckType, .DeckID = DeckID_(), .MasterySet = masterySet},
                                          [=, this](int result) {
                                            if (result == kNotDelivered) return;
                                            if (result == CoolingDeckResult::kNoSuchDeck)
                                              return ShowPopUpMsgDialog_("WarDeckUnableToFind");
                                            if (result == CoolingDeckResult::kCoolingDown)
                                              return ShowPopUpMsgDialog_("WarDeckCoolDowning");
                                            if (result != CallResult::kSuccess)
                                              return ShowPopUpMsgDialog_("WarDeckCannotChangeMastery");
                                            // Takes the index before the type, the reverse of the
                                            // hero updates above.
                                            coolingDecks_->SetMasteryFromMasterySystem(deckIndex, deckType, masterySet);
                                            RefreshBag_();
                                          });
}

}  // namespace zandrel
