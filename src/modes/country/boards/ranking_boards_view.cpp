/*
 * Writes the tab names of the boards panel.
 */
#include "modes/country/boards/ranking_boards_view.h"

#include <algorithm>

namespace zandrel {

void CountryEventRankingBoardsView::SetLocalizationText(const std::vector<std::string>& names) {
  // Stops at the shorter side: three names for two tabs set two.
  const int tabs = std::min(tabs_->TabCount(), Count(names));
  for (int index = 0; index < tabs; ++index) tabs_->Tab(index).SetText(names[index]);
}

REGISTER_VIEW(CountryEventRankingBoardsView)

}  // namespace zandrel
