/*
 * Joins the bag page's buttons and cards to the flows that answer them, and decides when the page
 * is drawn again. SetUp hands the view and the model their callbacks; a touch then runs one of
 * them, which opens a panel or starts a flow. The flows that select, unlock and rename a deck get
 * a callback that ends in RefreshPanel, which draws now or leaves the work for when the page is in
 * sight.
 */
#include "decks/main_hero_bag_facade.h"

#include "decks/bag/deck_menus.h"
#include "decks/bag/deck_state_handlers.h"
#include "decks/bag/hero_filter_view.h"
#include "decks/bag/swap_panel.h"
#include "decks/copy_bag_hero_observer.h"
#include "decks/main_bag/main_bag_data.h"
#include "decks/main_bag/main_bag_handlers.h"
#include "decks/main_bag/main_bag_presenter.h"
#include "decks/model/hero_bag_parser.h"
#include "decks/other_bag/hero_bag.h"
#include "heroes/model/player_heroes.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void MainHeroBagFacade::PlaceOn(Object& page) { PlaceView(*view_, page); }

void MainHeroBagFacade::SetUp() {
  ConnectButtons_();
  ConnectCards_();
}

void MainHeroBagFacade::OnUpdate() { captainInfo_->OnUpdate(); }

void MainHeroBagFacade::InitializeNewHeroData() { newHeroes_->CheckWriteDefaultHero(heroes_->GetAllHeroStates()); }

void MainHeroBagFacade::OpenPanel() {
  wasOpened_ = true;
  presenter_->OpenPanel();
}

void MainHeroBagFacade::RefreshPanel() {
  // Closing the page does not reset wasOpened_, so refreshes go on after the first opening.
  if (!wasOpened_) return;
  if (pages_->IsInSight(ScrollScreenSlotType::Bag)) return presenter_->RefreshPanel();
  onPanelRefreshed_();
  // RedrawPanel_ skips the two checks above: it is only handed over once the page was opened, and
  // is meant to run when the page is in sight.
  pages_->RedrawWhenInSight(ScrollScreenSlotType::Bag, {this, &MainHeroBagFacade::RedrawPanel_});
}

void MainHeroBagFacade::RedrawPanel_() { presenter_->RefreshPanel(); }

void MainHeroBagFacade::ShowDecksAsRead() {
  edits_->ShowAsRead();
  RefreshPanel();
}

void MainHeroBagFacade::ClosePanel() { presenter_->ClosePanel(); }

void MainHeroBagFacade::RevealFirstMark() { presenter_->RevealFirstMark(); }

void MainHeroBagFacade::RegisterOnPanelRefreshed(Callback<> action) {
  // Copied before it is moved: the other way round, this class would keep an emptied callback.
  // Both need it, the presenter for its own refreshes and RefreshPanel for a page out of sight.
  onPanelRefreshed_ = action;
  presenter_->RegisterOnPanelRefreshed(std::move(action));
}

void MainHeroBagFacade::ConnectButtons_() {
  const Callback<int> selectDeck{this, &MainHeroBagFacade::SelectDeck_};
  const Callback<int> unlockDeck{this, &MainHeroBagFacade::UnlockDeck_};
  // The drop list's lambda holds copies of selectDeck and unlockDeck, as both locals are gone when
  // this method returns.
  view_->Bag().SetActions({.OpenLeaderInfo = [this] { captainInfo_->OpenPanel(); },
                           .OpenSelectDeckDropList = [=, this] { presenter_->OpenDropList(selectDeck, unlockDeck); },
                           .ModifyDeckName = [this] { RenameDeck_(); },
                           .OpenDropDownMenu = [this] { menu_->OpenMenu(); },
                           .SelectArcane = [this] { onSelectArcane_(); },
                           .OpenMastery = [this] { onOpenMastery_(); },
                           .SortBag = [this] { presenter_->SortByNextAbility(); },
                           .OpenHeroFilter = [this] { presenter_->OpenFilter(); }});
}

void MainHeroBagFacade::ConnectCards_() {
  model_->OnNeedOpenHeroCardDetail = [this](const auto& required, const auto& optional) {
    heroCard_->OpenPanel(required, optional);
    newHeroes_->SetHeroLooked(required.HeroID);
  };
  // The edits go straight to the handler by plain pointer, so it must live as long as the model
  // can call it.
  model_->OnNeedRemoveDeckHero = {&*edits_, &MainHeroBagEditHeroHandler::StartRemoveFlow};
  model_->OnNeedSwapDeckHero = {&*edits_, &MainHeroBagEditHeroHandler::StartSwapDeckHeroFlow};
  model_->OnNeedPutHeroToDeck = {&*edits_, &MainHeroBagEditHeroHandler::StartPutHeroToDeckFlow};
  model_->OnNeedSetDeckHeroTransState = {&*edits_, &MainHeroBagEditHeroHandler::StartSetTransStateFlow};
}

void MainHeroBagFacade::SelectDeck_(int deckIndex) {
  // The refresh is asked for first, so onDeckSelected_ runs after it.
  selectDeck_->StartFlow(deckIndex, [this] {
    RefreshPanel();
    onDeckSelected_();
  });
}

void MainHeroBagFacade::UnlockDeck_(int deckIndex) {
  // The list names a deck by its index, while the unlock request needs its id, so the flow gets
  // both.
  unlock_->StartFlow(bag_->ConvertDeckIndexToDeckID(deckIndex), deckIndex, [this] { RefreshPanel(); });
}

void MainHeroBagFacade::RenameDeck_() {
  rename_->StartFlow(bag_->GetCurrentDeckId(), [this](const std::string&) { RefreshPanel(); });
}

}  // namespace zandrel
