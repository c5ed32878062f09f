/*
 * Connects the feature that owns a deck with the bag that shows it. The owner's requests to open,
 * refresh or close reach the presenter, and what the player does in the bag goes back to the
 * owner, which answers with new data. Sorting, filtering, menus and dialogs are handled here
 * without the owner. SetUp has to run before the owner raises a request, and the card events are
 * connected again at each opening because closing clears the model's events.
 */
#include "decks/other_bag/hero_bag_facade.h"

#include "decks/bag/deck_menus.h"
#include "decks/bag/deck_state_handlers.h"
#include "decks/other_bag/hero_bag.h"
#include "decks/other_bag/other_bag.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void HeroBagFacade::SetUp() {
  owner_->OnNeedOpenPanel = {this, &HeroBagFacade::OpenPanel_};
  owner_->OnNeedRefreshPanel = {this, &HeroBagFacade::RefreshPanel_};
  owner_->OnNeedClosePanel = {this, &HeroBagFacade::ClosePanel_};
  owner_->OnNeedUpdateDeckRemainTime = [this](std::string_view text) { presenter_->UpdateDeckRemainTime(text); };
  owner_->OnSwapHeroSuccessEvent = {this, &HeroBagFacade::OnSwapHeroSuccess_};
}

void HeroBagFacade::OpenPanel_(const OpenHeroBagData& data) {
  // Captured by value in the drop list action below, because that action runs after this method
  // has returned.
  const Callback<int> selectDeck = [this](int index) { owner_->OnNeedSelectDeck(index); };
  const Callback<int> unlockDeck{this, &HeroBagFacade::OnNeedUnlockDeck_};
  presenter_->SetActions({.OpenSelectDeckDropList = [=, this] { presenter_->OpenDropList(selectDeck, unlockDeck); },
                          .SelectDeck = selectDeck,
                          .ModifyDeckName = [this] { OnNeedModifyDeckName_(); },
                          .OpenDropDownMenu = [this] { OnNeedOpenDropDownMenu_(); },
                          .ClearDeck = [this] { OnNeedClearDeck_(); },
                          .SelectArcane = [this] { owner_->OnNeedSelectArcane(); },
                          .OpenMastery = [this] { owner_->OnNeedOpenMastery(); },
                          .SortBag = [this] { presenter_->SortByNextAbility(); },
                          .OpenHeroFilter = [this] { presenter_->OpenFilter(); }},
                         [this] { ClosePanel_(); });
  // Connected before the panel is drawn, so that the cards have their handlers from the start.
  ConnectCards_();
  presenter_->OpenPanel(data);
}

void HeroBagFacade::RefreshPanel_(const OpenHeroBagData& data) { presenter_->RefreshPanel(data); }

// Whether or not the bag was open, the rename dialog that it may have left goes too.
void HeroBagFacade::ClosePanel_() {
  // Closing a bag that is not open does not notify the owner again.
  if (presenter_->IsOpen()) {
    // Swapping ends while the model's events are still connected, since OnSwappingChanged is how
    // the presenter hears of it. The owner is told last, once the panel is hidden and the events
    // are cleared.
    swap_->ExitSwappingState();
    menu_->ClosePanel();
    presenter_->ClosePanel();
    model_->ClearEvents();
    owner_->OnPanelClosed();
  }
  rename_->ClosePanel();
}

void HeroBagFacade::OnSwapHeroSuccess_(const OpenHeroBagData& data) {
  // Swapping ends before the redraw, so the new deck is not drawn in the middle of a swap.
  swap_->ExitSwappingState();
  presenter_->RefreshPanel(data);
}

void HeroBagFacade::ConnectCards_() {
  model_->OnNeedOpenHeroCardDetail = [this](const auto& required, const auto& optional) {
    heroCard_->OpenPanel(required, optional);
  };
  model_->OnHeroCardDetailClosed = [this] { owner_->OnHeroCardDetailClosed(); };
  model_->OnNeedRemoveDeckHero = {this, &HeroBagFacade::OnNeedRemoveDeckHero_};
  // These two go straight to the swap handler; the owner comes in again through
  // OnSwapHeroSuccess_.
  model_->OnNeedSwapDeckHero = {&*swap_, &HeroBagSwapHeroHandler::StartSwapDeckHeroFlow};
  model_->OnNeedPutHeroToDeck = {&*swap_, &HeroBagSwapHeroHandler::StartPutHeroToDeckFlow};
  model_->OnNeedSetDeckHeroTransState = [this](int slot, HeroTransState form) {
    owner_->OnNeedSetDeckHeroTransState(slot, form);
  };
  model_->OnSwappingChanged = [this](bool isSwapping) { presenter_->SetSwapping(isSwapping); };
}

// The opener's decks are taken to have consecutive ids, in the selector's order.
void HeroBagFacade::OnNeedUnlockDeck_(int deckIndex) {
  const OpenHeroBagData& shown = model_->OpenData;
  // With deck 12 shown at index 2, the first deck is 10, so index 4 stands for deck 14.
  const int deckId = shown.RequiredData.DeckID - shown.OptionalData.SelectedDeckIndex + deckIndex;
  unlock_->StartFlow(deckId, deckIndex, [this] {
    // A copy taken when the flow ends, so it builds on what the bag shows then and not on what it
    // showed at the click.
    OpenHeroBagData data = model_->OpenData;
    // The default unlocked amount is the largest int, which the increment below would overflow.
    // With 3 of 5 unlocked the amount becomes 4; with 5 of 5 nothing changes.
    if (data.OptionalData.UnlockedDeckAmount >= data.OptionalData.DeckAmount) return;
    ++data.OptionalData.UnlockedDeckAmount;
    presenter_->RefreshPanel(data);
  });
}

void HeroBagFacade::OnNeedModifyDeckName_() {
  rename_->StartFlow(model_->OpenData.RequiredData.DeckID, [this](const std::string& name) {
    OpenHeroBagData data = model_->OpenData;
    const int index = data.OptionalData.SelectedDeckIndex;
    // The opener may have given no deck names, in which case there is no entry to update.
    if (!HasIndex(data.OptionalData.DeckNames, index)) return;
    data.OptionalData.DeckNames[index] = name;
    presenter_->RefreshPanel(data);
  });
}

void HeroBagFacade::OnNeedOpenDropDownMenu_() {
  const OpenHeroBagOptionalData& options = model_->Options();
  CardSetOperatorMenuActions actions{.Copy = [this] {
    menu_->ClosePanel();
    copyPaste_->CopyDeck();
  }};
  // Clear and Paste are set only if the opener allows them. Clear does not close the menu at once
  // as the other two do, because it asks for confirmation first.
  if (options.EnableClear) actions.Clear = [this] { OnNeedClearDeck_(); };
  if (options.EnablePaste) {
    actions.Paste = [this] {
      menu_->ClosePanel();
      copyPaste_->PasteDeck();
    };
  }
  menu_->OpenPanel(kHeroBagOffsetY, actions);
}

void HeroBagFacade::OnNeedClearDeck_() {
  // Tested again here because the bag's own clear button calls this method without going through
  // the menu.
  if (!model_->Options().EnableClear) return;
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true, .Content = "AskClearHeroDeck", .OnClickConfirm = [this] {
                                     // The menu closes only on confirmation. The facade does not
                                     // empty the deck itself but leaves that to the owner.
                                     menu_->ClosePanel();
                                     owner_->OnNeedClearDeck();
                                   }});
}

void HeroBagFacade::OnNeedRemoveDeckHero_(int slot) {
  const OpenHeroBagOptionalData& options = model_->Options();
  // A locked slot never reaches the owner; the player sees the opener's message instead.
  if (!options.IsLocked(slot)) return owner_->OnNeedRemoveDeckHero(slot);
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = options.LockedDeckSlotPopMsgKey});
}

}  // namespace zandrel
