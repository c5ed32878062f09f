/*
 * Puts one country's icon, name and score into their widgets; the score is written as a plain
 * number, not in the large-number format.
 */
#include "modes/country/boards/country_score_view.h"

#include "framework/text/format.h"

namespace zandrel {

void CountryEventCountryScoreView::SetData(const CountryEventGlobalRankingBoardCountryScoreViewData& data) {
  countryIcon_->SetSprite(data.CountryIcon);
  countryName_->SetText(data.CountryName);
  score_->SetText(ToText(data.Score));
}

REGISTER_VIEW(CountryEventCountryScoreView)

}  // namespace zandrel
