/*
 * Turns the award definitions into rows for the ranking reward list. The builder reads its sprites
 * and top-rank limit from a data asset once, then maps one band of ranks at a time. The presenter
 * loads the view, empties its list, adds the all-servers block, then the groups from the highest
 * level down, and shows it last.
 */
#include "social/guild_war/area/ranking_reward_presenters.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "framework/localization/localization.h"
#include "social/guild_war/area/ranking_reward_views.h"

namespace zandrel {

GuildWarRankingRewardContentViewDataBuilder::GuildWarRankingRewardContentViewDataBuilder() {
  const Fields data = DataAsset("social/guild_war_rewards");
  // A name the asset lacks gives an empty Sprite.
  const auto sprite = [&data](std::string_view name) { return data.Has(name) ? data.Sprite(name) : Sprite(); };
  define_ = {.LastTopRank = data.Int("lastTopRank", 3),
             .Rank1Frame = sprite("rank1Frame"),
             .Rank2Frame = sprite("rank2Frame"),
             .Rank3Frame = sprite("rank3Frame"),
             .OtherRankFrame = sprite("otherRankFrame"),
             .Rank1Icon = sprite("rank1Icon"),
             .Rank2Icon = sprite("rank2Icon"),
             .Rank3Icon = sprite("rank3Icon")};
}

// A band counts as top only if it covers a single rank within LastTopRank. With the default 3,
// band 2 to 2 is top, titled "2", with the second frame and icon; band 4 to 10 is not, is titled
// "4~10", and takes OtherRankFrame and, as the icon's fallback, Rank1Icon.
GuildWarRankingRewardContentViewData GuildWarRankingRewardContentViewDataBuilder::BuildData(
    const GuildRankAwardDefine& define) const {
  const int start = define.StartRank;
  return {.IsTopRanking = start == define.EndRank && start <= define_.LastTopRank,
          .TopRankFrame = start == 1   ? define_.Rank1Frame
                          : start == 2 ? define_.Rank2Frame
                          : start == 3 ? define_.Rank3Frame
                                       : define_.OtherRankFrame,
          .TopRankingIcon = start == 3   ? define_.Rank3Icon
                            : start == 2 ? define_.Rank2Icon
                                         : define_.Rank1Icon,
          .RankingTitle = start == define.EndRank ? std::to_string(start)
                                                  : std::to_string(start) + "~" + std::to_string(define.EndRank),
          .RewardTitle = define.Title,
          .RewardDescription = define.Description,
          .AwardDefine = define.AwardDefine};
}

void GuildWarAreaRankingRewardPresenter::OpenPanel() {
  view_->Load([this] {
    GuildWarAreaRankingRewardView& view = view_->View();
    view.SetLocalization(texts_->GetTextByKey("GuildBattleGuildRankRewardsTitle"),
                         texts_->GetTextByKey("GuildWarRankingRewardRule"));
    view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
    // The build calls below append, so rows left from an earlier opening would otherwise appear
    // twice.
    view.DestroyContentObjects();
    view.BuildTotalRewardView(texts_->GetTextByKey("GuildWarGroupNameServer"),
                              texts_->GetTextByKey("RankedRewardAllServers"));
    // Copied because the sort reorders it; the model keeps its own order.
    std::vector<GroupLv> levels = awards_->GetDefine().Levels;
    // Levels 1, 3, 2 become 3, 2, 1; equal levels keep their table order.
    std::ranges::stable_sort(levels, std::greater<>{}, &GroupLv::Lv);
    std::vector<GuildWarRankingRewardViewData> groups;
    for (const GroupLv& level : levels) {
      GuildWarRankingRewardViewData group{texts_->GetTextByKey("GuildWarGroupNameLv") + std::to_string(level.Lv), {}};
      for (const GuildRankAwardDefine& award : level.Awards) group.ContentDatas.push_back(rows_->BuildData(award));
      groups.push_back(std::move(group));
    }
    view.BuildGroupRewardView(groups);
    view.Show();
  });
}

void GuildWarAreaRankingRewardPresenter::ClosePanel() {
  // Makes a close without an open view do nothing.
  if (view_->IsViewInstantiated()) view_->Destroy();
}

}  // namespace zandrel
