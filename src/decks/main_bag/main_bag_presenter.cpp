/*
 * Shows the main bag and redraws it as a whole: `RefreshPanel` builds the deck and the pool anew
 * on each call. Sorting and filtering only change the local model and then refresh, so the choice
 * holds for later redraws too.
 */
#include "decks/main_bag/main_bag_presenter.h"

#include "decks/bag/deck_menus.h"
#include "decks/bag/hero_filter_view.h"
#include "decks/main_bag/main_bag_data.h"

namespace zandrel {

REGISTER_VIEW(MainHeroBagView)

void CaptainInfoPresenter::OnUpdate() {
  if (touches_->IsPlayerTouchBegan()) view_->LeaderInfo().SetActive(false);
}

void MainHeroBagPresenter::OpenPanel() {
  view_->Show();
  RefreshPanel();
}

void MainHeroBagPresenter::RefreshPanel() {
  view_->Bag().SetData(deck_->BuildViewData(), pool_->BuildViewData());
  onPanelRefreshed_();
}

void MainHeroBagPresenter::ClosePanel() {
  view_->Hide();
  // The list's view is made lazily, so this asks first instead of calling up a list that was never
  // opened.
  if (dropList_->IsViewActive()) dropList_->View().Hide();
}

void MainHeroBagPresenter::SortByNextAbility() {
  const std::vector<CharacterAbilityType> abilities = EnumValues<CharacterAbilityType>();
  // Steps to the next ability and wraps around: with 4 abilities, 3 leads to (3 + 1) % 4 = 0. This
  // needs the enum's values to run from 0 without gaps, in the order of `EnumValues`.
  model_->SortAbilityType = At(abilities, (static_cast<int>(model_->SortAbilityType) + 1) % Count(abilities));
  RefreshPanel();
}

void MainHeroBagPresenter::OpenFilter() {
  filter_->View().Open(model_->FilterOptions, [this](const HeroFilterOptionsData& options) {
    model_->FilterOptions = options;
    RefreshPanel();
  });
}

void MainHeroBagPresenter::OpenDropList(Callback<int> onSelect, Callback<int> onUnlock) {
  dropList_->View().SetData(deck_->BuildSelectorData(), std::move(onSelect), std::move(onUnlock));
  dropList_->View().ShowAtAnchoredPosition({0, MainHeroBagView::kBagOffsetY});
}

}  // namespace zandrel
