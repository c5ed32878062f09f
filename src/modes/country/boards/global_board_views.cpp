/*
 * Fills the four countries' board: a row gets its shared part from the base class, then its
 * country icon and rank points, and the board sets its country scores before the shared frame and
 * list.
 */
#include "modes/country/boards/global_board_views.h"

#include <algorithm>

#include "framework/text/format.h"

namespace zandrel {

void CountryEventGlobalRankingBoardContentView::SetData(const CountryEventGlobalRankingBoardContentViewData& data) {
  SetCommonData_(data.CommonData);
  countryIcon_->SetSprite(data.CountryIcon);
  rankScore_->SetText(ToText(data.RankScore));
}

// Slots beyond the data keep what they showed.
void CountryEventGlobalRankingBoardView::SetData(const CountryEventGlobalRankingBoardViewData& data) {
  // The smaller count keeps both lists in range: 4 slots with 3 scores fill 3.
  const int slots = std::min(Count(countryScores_), Count(data.CountryScores));
  for (int index = 0; index < slots; ++index) countryScores_[index].SetData(data.CountryScores[index]);
  SetBoard_(data);
}

REGISTER_VIEW(CountryEventGlobalRankingBoardContentView)
REGISTER_VIEW(CountryEventGlobalRankingBoardView)

}  // namespace zandrel
