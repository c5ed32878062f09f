/*
 * Spreads the season's result over the panel: the country's score, the two ranks and the player's
 * own score. The ranks are handed to two views of the same class, while the accumulated reward is
 * filled here directly.
 */
#include "modes/country/season_end/season_end_result_view.h"

#include "framework/text/format.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void CountryEventSeasonEndResultView::SetData(const CountryEventSeasonEndResultViewData& data,
                                              const CommonAwardObserver& awards) {
  title_->SetText(data.Title);
  countryIcon_->SetSprite(data.CountryScore.CountryIcon);
  countryRankScore_->SetText(ToText(data.CountryScore.Score));
  globalRank_->SetData(data.GlobalRankTitle, data.GlobalRank, data.GlobalRankReward, awards);
  // Depends on the reward and not on the rank: a player at rank 50 without a global reward sees
  // the rank and this notice together.
  notReachGlobalRewardCondition_->GetObject().SetActive(!data.GlobalRankReward.HasReward);
  notReachGlobalRewardCondition_->SetText(data.NotReachGlobalRewardCondition);
  countryRank_->SetData(data.CountryRankTitle, data.CountryRank, data.CountryRankReward, awards);
  accumulatedRewardTitle_->SetText(data.AccumulatedRewardTitle);
  accumulatedScoreTitle_->SetText(data.AccumulatedScoreTitle);
  accumulatedScore_->SetText(LargeNumberFormatter::FormatLargeNumber(data.AccumulatedScore));
  accumulatedRewardRoot_->SetActive(data.AccumulatedReward.HasReward);
  // One tile or none, as in the rank views.
  accumulatedRewardSlot_.Show(data.AccumulatedReward.HasReward ? 1 : 0,
                              [&](AwardTileView& tile, int) { awards.FillTile(tile, data.AccumulatedReward.Reward); });
  claimText_->SetText(data.Claim);
}

REGISTER_VIEW(CountryEventSeasonEndResultView)

}  // namespace zandrel
