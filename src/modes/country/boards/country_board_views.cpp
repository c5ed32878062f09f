/*
 * Adds the hero's head to a row whose shared part the base class fills, and registers the
 * own-country board's views.
 */
#include "modes/country/boards/country_board_views.h"

namespace zandrel {

void CountryEventCountryRankingBoardContentView::SetData(const CountryEventCountryRankingBoardContentViewData& data) {
  SetCommonData_(data.CommonData);
  avatarIcon_->SetSprite(data.AvatarIcon);
}

REGISTER_VIEW(CountryEventCountryRankingBoardContentView)
REGISTER_VIEW(CountryEventCountryRankingBoardView)

}  // namespace zandrel
