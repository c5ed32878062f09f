/*
 * Fills the reward window's list by handing each award's view data to its row view.
 */
#include "social/guild_war/infinite/infinite_reward_views.h"

namespace zandrel {

REGISTER_VIEW(InfiniteStrongHoldRankingRewardView)

void InfiniteStrongHoldRankingRewardView::BuildRewardView(
    const std::vector<GuildWarRankingRewardContentViewData>& rows) {
  rows_.Show(rows, [](GuildWarRankingRewardContentView& row, const GuildWarRankingRewardContentViewData& data) {
    row.SetData(data);
  });
}

}  // namespace zandrel
