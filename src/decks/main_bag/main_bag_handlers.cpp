/*
 * Three handlers carry the edits of the main bag: one for single heroes, one for choosing a deck,
 * one for the menu that clears, copies and pastes. Removing, swapping and putting a hero write the
 * accepted edit into the local decks and then redraw, while clearing and pasting read the deck
 * again. The hero edits fix the deck's ID before sending, so a late answer changes the deck it was
 * meant for. An undelivered call is kept apart from a refusal, since only a refusal is told as a
 * failure.
 */
#include "decks/main_bag/main_bag_handlers.h"

#include "app/model/account_info.h"
#include "decks/bag/deck_menus.h"
#include "decks/bag/swap_panel.h"
#include "decks/copy_bag_hero_observer.h"
#include "decks/main_bag/main_bag_data.h"
#include "decks/main_bag/main_bag_presenter.h"
#include "decks/model/hero_bag_parser.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void MainHeroBagEditHeroHandler::StartRemoveFlow(int slot) {
  const int deckId = bag_->GetCurrentDeckId();
  remove_->Send({.DeckID = deckId, .SlotIndex = slot}, [=, this](int result) {
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess) return SayFailed_("GuildBattleRemoveHero");
    decks_->RemoveHero(deckId, slot);
    presenter_->RefreshPanel();
  });
}

void MainHeroBagEditHeroHandler::StartSwapDeckHeroFlow(int slot) {
  DeckCards cards = deckCards_->BuildHeroDatas();
  // Takes the card out of its slot and leaves a gap there, so the panel gets the moved hero only
  // as `SelectedHero` and not in the deck as well. The slot must hold a hero: `value()` throws on
  // an empty one.
  const CharacterContentData moved = std::exchange(At(cards, slot), std::nullopt).value();
  ChooseSlot_({.DeckHeroes = std::move(cards), .SelectedHero = moved}, [=, this](int target) { Swap_(slot, target); });
}

void MainHeroBagEditHeroHandler::StartPutHeroToDeckFlow(int heroId, HeroTransState form) {
  // Without the deck's team at hand there are no slots to search, so this fails before any call is
  // sent.
  if (!bag_->IsHeroTeamExist(bag_->GetCurrentDeckId())) return SayFailed_("ButtonUse");
  if (bag_->HasEmptySlotInCurrentDeck()) return Put_(heroId, bag_->GetFirstEmptySlotIndexInCurrentDeck(), form);
  ChooseSlot_(
      {.DeckHeroes = deckCards_->BuildHeroDatas(), .SelectedHero = poolCards_->BuildOwnedHeroData(heroId, form)},
      [=, this](int target) { Put_(heroId, target, form); });
}

void MainHeroBagEditHeroHandler::StartSetTransStateFlow(int slot, HeroTransState form) {
  setForm_->RegisterOnEndOfExecuted([this, form](int result) {
    if (result == kNotDelivered) return;
    if (result != CallResult::kSuccess)
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "SwitchHeroSkillFailedInfo"});
    heroCard_->SetHeroTransState(form);
    const char* key = form == HeroTransState::Evolve ? "SwitchHeroEvolutionSkillB" : "SwitchHeroEvolutionSkillA";
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
  });
  setForm_->Send(bag_->GetCurrentDeckId(), slot, form);
}

void MainHeroBagEditHeroHandler::ShowAsRead() {
  // With no choice open `choosingOn_` is empty, and without that test each read would end in a
  // needless close and redraw. If the choice opened on heroes 11, 12, 13 and the deck now holds
  // 11, 12, 20, it closes.
  if (!choosingOn_.empty() && choosingOn_ != decks_->GetHeroTeamByDeckId(bag_->GetCurrentDeckId())) EndSwapping_();
}

void MainHeroBagEditHeroHandler::ChooseSlot_(OpenSwapBagHeroPanelData data, Callback<int> onChosen) {
  data.ContentPosYOffset = MainHeroBagView::kBagOffsetY;
  swapPanel_->OpenPanel(data, std::move(onChosen), [this] { EndSwapping_(); });
  presenter_->SetSwapping(true);
  choosingOn_ = decks_->GetHeroTeamByDeckId(bag_->GetCurrentDeckId());
}

void MainHeroBagEditHeroHandler::Swap_(int slot, int target) {
  if (target == slot) return EndSwapping_();
  const int deckId = bag_->GetCurrentDeckId();
  swap_->Send({.DeckID = deckId, .SelectedSlotIndex = slot, .TargetSlotIndex = target}, [=, this](int result) {
    if (result == kNotDelivered) return;  // The choice stays open, to be tapped again.
    // The model changes before `EndSwapping_`, which redraws from it. After a swap from slot 2 to
    // slot 5, the hero found at 5 is the one that was moved, so the greeting is looked up by
    // `target`.
    if (result == CallResult::kSuccess) decks_->SwapHero(deckId, slot, target);
    EndSwapping_();
    result == CallResult::kSuccess ? Greet_(decks_->GetHeroID(deckId, target), target) : SayFailed_("ButtonSwap");
  });
}

void MainHeroBagEditHeroHandler::Put_(int heroId, int target, HeroTransState form) {
  const int deckId = bag_->GetCurrentDeckId();
  const PutHeroToDeckPackage request{
      .DeckID = deckId, .SelectedHeroID = heroId, .TargetSlotIndex = target, .EvoState = form};
  put_->Send(request, [=, this](int result) {
    if (result == kNotDelivered) return;  // The choice stays open, to be tapped again.
    if (result == CallResult::kSuccess) decks_->PutHero(deckId, heroId, target, form);
    // Also runs when the hero went straight into an empty slot and no choice was open; the redraw
    // is needed then as well.
    EndSwapping_();
    result == CallResult::kSuccess ? Greet_(heroId, target) : SayFailed_("ButtonUse");
  });
}

void MainHeroBagEditHeroHandler::EndSwapping_() {
  choosingOn_.clear();
  swapPanel_->ClosePanel();
  presenter_->SetSwapping(false);
  presenter_->RefreshPanel();
}

void MainHeroBagEditHeroHandler::Greet_(int heroId, int slot) {
  sounds_->PlayHeroVoice(heroId, slot == kLeaderSlot ? HeroVoiceType::Beleader : HeroVoiceType::Dispatched);
}

void MainHeroBagEditHeroHandler::SayFailed_(const char* actionKey) {
  // `Content` is finished text here, with the action's name already set into the sentence, so
  // `UseMsgKey` is left unset, unlike in the calls that pass a key.
  dialogs_->ShowPopMsgDialog({.Content = texts_->GetTextByKey("ButtonFailedInfo_1", texts_->GetTextByKey(actionKey))});
}

// The deck is fetched first: if that failed after the switch, the old deck's cards would edit the new deck.
void MainHeroBagSelectDeckHandler::StartFlow(int deckIndex, Callback<> onSuccess) {
  const int deckId = bag_->ConvertDeckIndexToDeckID(deckIndex);
  // Registered before the send below, so that it is in place for the answer. It asks for the
  // current deck's ID anew instead of using `deckId`, so `onSuccess` runs with the deck that the
  // model then names, fetched first if it is not held.
  setCurrentDeck_->RegisterOnEndOfExecuted([this, onSuccess] { WithDeck_(bag_->GetCurrentDeckId(), onSuccess); });
  WithDeck_(deckId, [this, deckId] { setCurrentDeck_->Send({.CurrentDeckID = deckId}); });
}

void MainHeroBagSelectDeckHandler::WithDeck_(int deckId, Callback<> then) {
  // A deck already held goes on at once, within this call, so `then` may run before `StartFlow`
  // returns.
  if (bag_->IsHeroTeamExist(deckId)) return then();
  getDeck_->RegisterOnEndOfExecuted([this, then] {
    getDeck_->RegisterOnEndOfExecuted({});
    then();
  });
  getDeck_->Execute(deckId);
}

void MainHeroBagDropDownMenuHandler::OpenMenu() {
  const DialogData askToClear{.UseMsgKey = true, .Content = "AskClearHeroDeck", .OnClickConfirm = [this] { Clear_(); }};
  menu_->OpenPanel(MainHeroBagView::kBagOffsetY, {.Clear = [=, this] { dialogs_->ShowDoubleCheckDialog(askToClear); },
                                                  .Copy = [this] { Copy_(); },
                                                  .Paste = [this] { Paste_(); }});
}

void MainHeroBagDropDownMenuHandler::Clear_() {
  clear_->RegisterOnEndOfExecuted([this](int result) {
    if (result == CallResult::kSuccess) Reload_();
    menu_->ClosePanel();
  });
  clear_->Send(bag_->GetCurrentDeckId());
}

void MainHeroBagDropDownMenuHandler::Copy_() {
  const int deckId = bag_->GetCurrentDeckId();
  clipboard_->Copy(
      {decks_->GetArcaneIdByDeckId(deckId), decks_->GetMasterySet(deckId), decks_->GetHeroTeamByDeckId(deckId)});
  menu_->ClosePanel();
}

// Where the player cannot use the copied arcane or talents, the deck keeps its own.
void MainHeroBagDropDownMenuHandler::Paste_() {
  const int deckId = bag_->GetCurrentDeckId();
  const ValidateCopyBagHeroData usable = clipboard_->GetValidateCopyData();
  const CopyBagHeroData copy = clipboard_->GetCopyData(account_->PlayerLv);
  setDeck_->RegisterOnEndOfExecuted([this](int result) {
    if (result != kNotDelivered) OnPasted_(result == CallResult::kSuccess);
  });
  // `Copy_` stores the arcane, talents and heroes but no forms, so the pasted heroes are sent with
  // the default ones. Talents and arcane are judged separately: either may come from the copy
  // while the other stays the deck's own.
  setDeck_->SendDeck(deckId, usable.MasteryFormatCorrect ? copy.MasterySet : decks_->GetMasterySet(deckId),
                     usable.OwnedArcane ? copy.ArcaneID : decks_->GetArcaneIdByDeckId(deckId),
                     usable.OwnedOrEmptyHeroIDs, HeroTransStateConvertor::GetDefaultStatesString());
}

void MainHeroBagDropDownMenuHandler::OnPasted_(bool isAccepted) {
  if (!isAccepted) clipboard_->ShowCannotPastePopMsg();
  // The deck is read again after a refusal too. The closing message waits for that read because it
  // takes the pasted heroes from the local deck.
  Reload_([this, isAccepted] {
    menu_->ClosePanel();
    if (isAccepted) clipboard_->ShowPasteFinishPopMsg(decks_->GetHeroTeamByDeckId(bag_->GetCurrentDeckId()));
  });
}

void MainHeroBagDropDownMenuHandler::Reload_(Callback<> then) {
  chain_.Run({getDeck_}, [this, then] {
    presenter_->RefreshPanel();
    then();
  });
}

}  // namespace zandrel
