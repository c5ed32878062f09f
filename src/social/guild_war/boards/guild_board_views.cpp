/*
 * Draws guild rows and last season's list of them. A row remembers the tag of the guild it was
 * last filled with and hands it on when clicked; the list passes that tag to its own onOpen_.
 */
#include "social/guild_war/boards/guild_board_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarRankingGuildPageContentView)
REGISTER_VIEW(GuildWarRankingGuildPageView)
REGISTER_VIEW(GuildWarLastSeasonRankingPageView)

void GuildWarRankingGuildPageContentView::SetUpHook_() {
  // Wired once: the tag is read at the click, so a refilled row reports its current guild.
  button_->RegisterOnClick([this] { onClick_(guildTag_); });
}

void GuildWarRankingGuildPageContentView::SetContent(const GuildWarRankingGuildPageContentData& data) {
  SetRank(data.Rank);
  SetIsSelf(data.IsSelfGuild);
  // A reused card must not keep the background of its former rank.
  special_->GetObject().SetActive(false);
  badge_->SetSprite(data.Badge);
  name_->SetLiteralText(data.GuildName);
  occupancy_->SetText(data.OccupancyRate);
  occupancyTitle_->SetText(data.OccupancyRateTitle);
  clearTime_->SetText(data.ClearTime);
  clearTimeTitle_->SetText(data.ClearTimeTitle);
  guildTag_ = data.GuildTag;
}

void GuildWarRankingGuildPageContentView::SetBackground(Sprite sprite) {
  // An empty sprite changes nothing, so after SetContent the special background stays hidden.
  if (!sprite) return;
  special_->SetSprite(sprite);
  special_->GetObject().SetActive(true);
}

void GuildWarLastSeasonRankingPageView::SetLocalizationData(const std::string& title, const std::string& noOne) {
  title_->SetText(title);
  noOne_->SetText(noOne);
}

void GuildWarLastSeasonRankingPageView::SetContents(const std::vector<GuildWarRankingGuildPageContentData>& contents) {
  rows_.Show(contents,
             [this](GuildWarRankingGuildPageContentView& row, const GuildWarRankingGuildPageContentData& data) {
               row.SetContent(data);
               row.RegisterOnClick([this](const std::string& tag) { onOpen_(tag); });
             });
}

}  // namespace zandrel
