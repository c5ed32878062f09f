/*
 * Implements what the boards have in common: rank marks, tab captions and the page that lists rows
 * under the own one. The page's methods are templates defined here, so they exist only for the row
 * and content pairs instantiated at the end. A click travels from the row to the page's onOpen_
 * with the row's tag.
 */
#include "social/guild_war/boards/board_views.h"

#include "social/guild_war/boards/guild_board_views.h"
#include "social/guild_war/boards/member_board_views.h"
#include "social/guild_war/boards/player_board_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarRankingSwitchPageView)

void RankMarksView::SetRank(int rank) {
  // The number of medal children sets the limit: with three, rank 2 lights index 1, while rank 4
  // lights none and shows its number.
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

void GuildWarRankingSwitchPageView::SetLocalizationText(const std::string& title,
                                                        const std::vector<std::string>& tabs) {
  title_->SetText(title);
  // The shorter of the two lists decides, so surplus tabs keep their text and surplus texts are
  // dropped.
  for (int index = 0; index < tabs_->TabCount() && index < static_cast<int>(tabs.size()); ++index) {
    tabs_->Tab(index).SetText(tabs[index]);
  }
}

template <class Row, class Content>
void GuildWarRankingPageView<Row, Content>::SetSelfContent(const Content& content) {
  // Guild rows are filled by SetContent, the others by SetData; the compile-time branch keeps the
  // method a row lacks from being compiled.
  if constexpr (std::is_same_v<Content, GuildWarRankingGuildPageContentData>) {
    self_->SetContent(content);
  } else {
    self_->SetData(content);
  }
  // onOpen_ is read at the click, so RegisterOnNeedOpen may also come after the rows are filled.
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
  empty_->SetActive(contents.empty());
}

// A board with a new row type needs its own line here, or its page methods will not link.
template class GuildWarRankingPageView<GuildWarRankingGuildPageContentView, GuildWarRankingGuildPageContentData>;
template class GuildWarRankingPageView<GuildWarRankingMemberPageContentView, GuildWarRankingMemberPageContent>;
template class GuildWarRankingPageView<GuildWarRankingPlayerPageContentView, GuildWarRankingPlayerPageContent>;

}  // namespace zandrel
