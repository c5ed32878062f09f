/*
 * Writes the titles and the claim condition, then fills the lists of the two rankings.
 */
#include "modes/country/reward_list/reward_list_view.h"

#include "rewards/common_award_observer.h"

namespace zandrel {

void CountryEventRankingRewardListView::SetData(const CountryEventRankingRewardListViewData& data,
                                                const CommonAwardObserver& awards) {
  globalTitle_->SetText(data.GlobalRankRewardTitle);
  countryTitle_->SetText(data.CountryRankRewardTitle);
  claimCondition_->SetText(data.GlobalRankRewardClaimCondition);
  // One filler serves both lists: the list supplies a row's view and its info, while the awards
  // come from the capture.
  const auto fill = [&](RankingRewardListContentView& band, const RankingRewardListContentViewInfo& info) {
    band.SetContent(info, awards);
  };
  globalRewards_.Show(data.GlobalRewards_, fill);
  countryRewards_.Show(data.CountryRewards_, fill);
}

REGISTER_VIEW(CountryEventRankingRewardListView)

}  // namespace zandrel
