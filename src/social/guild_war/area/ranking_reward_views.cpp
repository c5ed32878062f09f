/*
 * Fills the reward list, in which one entry type serves as title, all-servers block or reward row.
 * The list view adds an entry, picks its form with ShowAs, then fills the part that form shows.
 * Entries are appended, so the order of the build calls is the order on screen.
 */
#include "social/guild_war/area/ranking_reward_views.h"

#include <algorithm>
#include <cctype>

#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(GuildWarRankingRewardContentView)
REGISTER_VIEW(GuildWarRankingRewardTitleView)
REGISTER_VIEW(GuildWarRankingRewardEntryView)
REGISTER_VIEW(GuildWarAreaRankingRewardView)

void GuildWarRankingRewardContentView::SetData(const GuildWarRankingRewardContentViewData& data) {
  frame_->SetSprite(data.TopRankFrame);
  icon_->SetSprite(data.TopRankingIcon);
  // Exactly one of the two layouts is active, whatever the row held before.
  top_->SetActive(data.IsTopRanking);
  ordinary_->SetActive(!data.IsTopRanking);
  rankingTitle_->SetText(data.RankingTitle);
  rewardTitle_->SetLiteralText(data.RewardTitle);
  rewardDescription_->SetLiteralText(data.RewardDescription);
  // A description is worth showing only when its first number is above 9.
  const std::string& text = data.RewardDescription;
  // The cast matters: isdigit is undefined for a negative char, which bytes of non-ASCII text can
  // be.
  const auto digit = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c) != 0; });
  int number = 0;
  for (auto at = digit; at != text.end() && std::isdigit(static_cast<unsigned char>(*at)); ++at) {
    // The cap keeps long digit runs from overflowing: the largest intermediate value is
    // 10,000,009, which fits an int.
    number = std::min(number * 10 + (*at - '0'), 1'000'000);
  }
  // "Top 25 get 3" gives 25 and shows; "5 of 100" gives 5 and hides; a text without digits gives 0
  // and hides.
  rewardDescription_->GetObject().SetActive(number > 9);
  awards_->FillTile(*award_, data.AwardDefine);
}

// Sets all three parts each time, so an entry can change form; any other kind hides them all.
void GuildWarRankingRewardEntryView::ShowAs(int kind) {
  title_->GetObject().SetActive(kind == 0);
  serverFirst_->SetActive(kind == 1);
  content_->GetObject().SetActive(kind == 2);
}

void GuildWarAreaRankingRewardView::SetLocalization(const std::string& title, const std::string& rule) {
  title_->SetText(title);
  rule_->SetText(rule);
}

void GuildWarAreaRankingRewardView::BuildTotalRewardView(const std::string& serverTitle,
                                                         const std::string& rewardDescription) {
  GuildWarRankingRewardEntryView& title = entries_.Add();
  title.ShowAs(0);
  title.Title().SetText(serverTitle);
  GuildWarRankingRewardEntryView& block = entries_.Add();
  block.ShowAs(1);
  // Reaches the private member through the entry's friend declaration.
  block.serverFirstText_->SetText(rewardDescription);
}

// A group without bands still gets its title. Two groups of three bands add 2 x (1 + 3) = 8
// entries.
void GuildWarAreaRankingRewardView::BuildGroupRewardView(const std::vector<GuildWarRankingRewardViewData>& groups) {
  for (const GuildWarRankingRewardViewData& group : groups) {
    GuildWarRankingRewardEntryView& title = entries_.Add();
    title.ShowAs(0);
    title.Title().SetText(group.GroupName);
    for (const GuildWarRankingRewardContentViewData& data : group.ContentDatas) {
      GuildWarRankingRewardEntryView& row = entries_.Add();
      row.ShowAs(2);
      row.Content().SetData(data);
    }
  }
}

}  // namespace zandrel
