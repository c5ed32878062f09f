#include "social/guild_war/boards/board_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarRankingGuildPageContentView)
REGISTER_VIEW(GuildWarRankingMemberPageContentView)
REGISTER_VIEW(GuildWarRankingPlayerPageContentView)
REGISTER_VIEW(GuildWarRankingSwitchPageView)
REGISTER_VIEW(GuildWarRankingGuildPageView)
REGISTER_VIEW(GuildWarRankingMemberPageView)
REGISTER_VIEW(GuildWarRankingPlayerPageView)
REGISTER_VIEW(GuildWarLastSeasonRankingPageView)

void RankMarksView::SetRank(int rank) {
  for (int index = 0; index < static_cast<int>(medals_.size()); ++index) {
    medals_[index].SetActive(rank == index + 1);
  }
  rank_->GetObject().SetActive(rank > static_cast<int>(medals_.size()));
  rank_->SetText(std::to_string(rank));
}

void RankMarksView::SetIsSelf(bool isSelf) {
  ownBackground_->SetActive(isSelf);
  otherBackground_->SetActive(!isSelf);
}

void GuildWarRankingGuildPageContentView::SetUpHook_() {
  button_->RegisterOnClick([this] { onClick_(guildTag_); });
}

void GuildWarRankingGuildPageContentView::SetContent(const GuildWarRankingGuildPageContentData& data) {
  SetRank(data.Rank);
  SetIsSelf(data.IsSelfGuild);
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
  if (!sprite) return;
  special_->SetSprite(sprite);
  special_->GetObject().SetActive(true);
}

void GuildWarRankingMemberPageContentView::SetUpHook_() {
  button_->RegisterOnClick([this] { onClick_(playerTag_); });
}

void GuildWarRankingMemberPageContentView::SetData(const GuildWarRankingMemberPageContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  name_->SetLiteralText(content.Name);
  damage_->SetText(std::to_string(content.TotalDamage));
  battleTimes_->SetText(content.BattleTimes);
  role_->SetText(content.Role);
  playerTag_ = content.PlayerTag;
}

void GuildWarRankingPlayerPageContentView::SetUpHook_() {
  button_->RegisterOnClick([this] { onClick_(playerTag_); });
}

void GuildWarRankingPlayerPageContentView::SetData(const GuildWarRankingPlayerPageContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  badge_->SetSprite(content.Badge);
  name_->SetLiteralText(content.Name);
  guildName_->SetLiteralText(content.GuildName);
  contrib_->SetText(std::to_string(content.Contrib));
  playerTag_ = content.PlayerTag;
}

void GuildWarRankingSwitchPageView::SetLocalizationText(const std::string& title,
                                                        const std::vector<std::string>& tabs) {
  title_->SetText(title);
  for (int index = 0; index < tabs_->TabCount() && index < static_cast<int>(tabs.size()); ++index) {
    tabs_->Tab(index).SetText(tabs[index]);
  }
}

template <class Row, class Content>
void GuildWarRankingPageView<Row, Content>::SetSelfContent(const Content& content) {
  if constexpr (std::is_same_v<Content, GuildWarRankingGuildPageContentData>) {
    self_->SetContent(content);
  } else {
    self_->SetData(content);
  }
  self_->RegisterOnClick([this](const std::string& tag) { onOpen_(tag); });
}

template <class Row, class Content>
void GuildWarRankingPageView<Row, Content>::SetTopContents(const std::vector<Content>& contents) {
  rows_.Show(contents, [this](Row& row, const Content& content) {
    if constexpr (std::is_same_v<Content, GuildWarRankingGuildPageContentData>) {
      row.SetContent(content);
    } else {
      row.SetData(content);
    }
    row.RegisterOnClick([this](const std::string& tag) { onOpen_(tag); });
  });
}

template class GuildWarRankingPageView<GuildWarRankingGuildPageContentView, GuildWarRankingGuildPageContentData>;
template class GuildWarRankingPageView<GuildWarRankingMemberPageContentView, GuildWarRankingMemberPageContent>;
template class GuildWarRankingPageView<GuildWarRankingPlayerPageContentView, GuildWarRankingPlayerPageContent>;

void GuildWarRankingPlayerPageView::SetNotInTop(const std::string& text, bool notInTop) {
  notInTop_->SetText(text);
  notInTop_->GetObject().SetActive(notInTop);
  self_->GetObject().SetActive(!notInTop);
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
