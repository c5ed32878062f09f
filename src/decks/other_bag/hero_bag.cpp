/*
 * Drives the reusable bag's screen: it stores the opener's data in the model, has the deck and
 * pool builders turn it into view data, and hands both to the view. Sorting and filtering change
 * only the model and then redraw.
 */
#include "decks/other_bag/hero_bag.h"

#include "decks/bag/deck_menus.h"
#include "decks/bag/hero_filter_view.h"
#include "decks/other_bag/other_bag.h"

namespace zandrel {

REGISTER_VIEW(HeroBagView)

void HeroBagPresenter::OpenPanel(const OpenHeroBagData& data) {
  view_->View().Show();
  view_->View().Bag().ScrollToTop();
  RefreshPanel(data);
}

void HeroBagPresenter::RefreshPanel(const OpenHeroBagData& data) {
  // The model has to be set before Redraw, because the builders are passed no data.
  model_->OpenData = ownedInfo_->SetOwnedInfoIfNeed(data);
  Redraw();
}

void HeroBagPresenter::Redraw() { view_->View().Bag().SetData(deck_->BuildViewData(), pool_->BuildViewData()); }

void HeroBagPresenter::ClosePanel() {
  view_->View().Hide();
  // The drop list is a separate view, so it is hidden on its own, and only if it is showing.
  if (dropList_->IsViewActive()) dropList_->View().Hide();
}

void HeroBagPresenter::SortByNextAbility() {
  model_->SwitchToNextSortAbilityType();
  Redraw();
}

void HeroBagPresenter::OpenFilter() {
  filter_->View().Open(model_->GetCurrentFilterOptionsData(), [this](const HeroFilterOptionsData& options) {
    // The options are looked up again on confirmation, so they go to the deck shown at that
    // moment.
    model_->GetCurrentFilterOptionsData() = options;
    Redraw();
  });
}

void HeroBagPresenter::OpenDropList(Callback<int> onSelect, Callback<int> onUnlock) {
  dropList_->View().SetData(deck_->BuildViewData().SelectorData, std::move(onSelect), std::move(onUnlock));
  dropList_->View().ShowAtAnchoredPosition({0, kHeroBagOffsetY});
}

void HeroBagPresenter::SetActions(const HeroBagActions& actions, Callback<> onClose) {
  view_->View().Bag().SetActions(actions);
  view_->View().RegisterOnClose(std::move(onClose));
}

}  // namespace zandrel
