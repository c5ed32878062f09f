/*
 * Adds a title to the shared global board and swaps the player's own row for a notice when the
 * data says the player was not registered.
 */
#include "modes/country/boards/last_season_view.h"

namespace zandrel {

void CountryEventPrevSeasonGlobalRankingBoardView::SetData(
    const CountryEventPrevSeasonGlobalRankingBoardViewData& data) {
  CountryEventGlobalRankingBoardView::SetData(data);
  title_->SetText(data.Title);
  SelfRow_()->GetObject().SetActive(data.IsPrevSeasonRegistered);
  notRegisteredRoot_->SetActive(!data.IsPrevSeasonRegistered);
  notRegistered_->SetText(data.PrevSeasonNotRegistered);
}

REGISTER_VIEW(CountryEventPrevSeasonGlobalRankingBoardView)

}  // namespace zandrel
