/*
 * Shows one rank as a medal or as text, with its award if there is one.
 */
#include "modes/country/season_end/season_end_rank_view.h"

#include "modes/country/boards/board_base.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void CountryEventSeasonEndRankView::SetData(std::string_view title, const CountryEventSeasonEndResultViewRankData& rank,
                                            const CountryEventSeasonEndResultViewRewardData& reward,
                                            const CommonAwardObserver& awards) {
  title_->SetText(title);
  ShowRank(rank.IsInRanking, rank.Rank, rank.NotInRanking, medals_, *othersRank_);
  // A rank equal to kMedals still counts as a medal. A missing rank may be 0, which the second
  // test alone would not catch.
  othersRankRoot_->SetActive(!rank.IsInRanking || rank.Rank > kMedals);
  rewardRoot_->SetActive(reward.HasReward);
  // With no reward no tile is asked for, as Reward then holds only its default.
  rewardSlot_.Show(reward.HasReward ? 1 : 0, [&](AwardTileView& tile, int) { awards.FillTile(tile, reward.Reward); });
}

REGISTER_VIEW(CountryEventSeasonEndRankView)

}  // namespace zandrel
