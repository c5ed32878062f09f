// The boards panel: its three tabs and their pages.
#pragma once

#include <string>
#include <vector>

#include "modes/country/boards/accumulated_reward_views.h"
#include "modes/country/boards/country_board_views.h"
#include "modes/country/boards/global_board_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"

namespace zandrel {

// Template modes/country/boards: the three tabs, their pages and the way out of the event.
class CountryEventRankingBoardsView : public UIViewBase {
 public:
  // The presenter uses the reported index directly as its Page value, so the tabs must stand in
  // that order.
  void RegisterOnTagButtonClick(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Names are matched to tabs by position; surplus names are ignored and surplus tabs keep their
  // text.
  void SetLocalizationText(const std::vector<std::string>& names);
  void SelectTag(int index) { tabs_->Select(index); }
  // The three page getters give the presenter direct access, since choosing the visible page is
  // its task and not this view's.
  CountryEventGlobalRankingBoardView& GlobalBoard() { return *globalBoard_; }
  CountryEventCountryRankingBoardView& CountryBoard() { return *countryBoard_; }
  CountryEventAccumulatedRewardView& AccumulatedReward() { return *accumulated_; }

 private:
  // The panel starts hidden and appears when the presenter shows it.
  void SetUpHook_() override { Hide(); }

  Child<TabStripView> tabs_{this, "tabs"};
  Child<UIButtonView> close_{this, "close"};
  Child<CountryEventGlobalRankingBoardView> globalBoard_{this, "global_board"};
  Child<CountryEventCountryRankingBoardView> countryBoard_{this, "country_board"};
  Child<CountryEventAccumulatedRewardView> accumulated_{this, "accumulated"};
};

}  // namespace zandrel
