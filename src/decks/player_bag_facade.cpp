/*
 * Switches between the pages of the bag screen and keeps their red dots up to date. Each page
 * brings its own tab strip and callbacks, kept in pages_ by state, while pageState_ names the one
 * in front. SetUp() must run before a rebuild or a tab tap, since both look up the front page.
 */
#include "decks/player_bag_facade.h"

#include "boosts/model/arcane_parser.h"
#include "boosts/model/mastery.h"
#include "decks/main_bag/main_bag_presenter.h"
#include "decks/main_hero_bag_facade.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/player_heroes.h"
#include "store/page/store_hint_facade.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// AddPage() casts the tab back to a state, so the enum's values must match the strip's indexes.
int TabOf(PlayerBagPageState state) { return static_cast<int>(state); }

}  // namespace

void PlayerBagFacade::SetUp() {
  AddPage(PlayerBagPageState::Hero, {.Tabs = heroBagView_->Tabs(),
                                     .Open = [this] { heroBag_->OpenPanel(); },
                                     .Close = [this] { heroBag_->ClosePanel(); },
                                     .Rebuild = [this] { heroBag_->RefreshPanel(); },
                                     .HasHint = [this] { return HasHeroHint_(); },
                                     .RevealHint = [this] { heroBag_->RevealFirstMark(); }});
}

void PlayerBagFacade::AddPage(PlayerBagPageState state, PlayerBagPage page) {
  page.Tabs->Select(TabOf(state));
  page.Tabs->RegisterOnSelect([this](int tab) { OnClickTab_(static_cast<PlayerBagPageState>(tab)); });
  // A tap on the tab already in front arrives here, and leads to the page's hint.
  page.Tabs->RegisterOnReselect([this](int tab) { OnClickTab_(static_cast<PlayerBagPageState>(tab)); });
  pages_[state] = std::move(page);
  for (const auto& [owner, each] : pages_) {
    for (const auto& entry : pages_) each.Tabs->Tab(TabOf(entry.first)).Show();
  }
}

void PlayerBagFacade::RebuildCurrentBag() {
  lobbyPages_->RedrawWhenInSight(ScrollScreenSlotType::Bag, {this, &PlayerBagFacade::RebuildCurrentBagInSight_});
}

void PlayerBagFacade::RefreshBagHint() {
  storeHint_->RefreshStoreHint();
  bool hasAnyHint = false;
  for (const auto& [state, page] : pages_) {
    const bool hasHint = page.HasHint();
    // Every strip shows every tab, so each dot is set on all the strips.
    for (const auto& entry : pages_) entry.second.Tabs->Tab(TabOf(state)).SetRedDot(hasHint);
    hasAnyHint |= hasHint;
  }
  onBagHintRefreshed_(hasAnyHint);
}

void PlayerBagFacade::OnClickTab_(PlayerBagPageState state) {
  if (IsCurrentPage(state)) {
    const PlayerBagPage& page = pages_.at(state);
    if (page.HasHint()) page.RevealHint();
    return;
  }
  // The state changes first, so IsCurrentPage() already names the new page while Open runs.
  // Opening before closing leaves no moment without a page.
  const PlayerBagPage& left = pages_.at(std::exchange(pageState_, state));
  pages_.at(state).Tabs->Select(TabOf(state));
  pages_.at(state).Open();
  left.Close();
}

bool PlayerBagFacade::HasHeroHint_() const {
  return newHeroes_->IsAnyHeroNew() || arcanes_->IsAnyArcaneNeedToTip() || mastery_->IsCurrentBagNeedToTip() ||
         achievements_->IsAnyHeroEnableClaim();
}

}  // namespace zandrel
