/*
 * Puts finished board rows on screen for the personal and the guild boards. The rows arrive
 * already ranked; the views choose between medal and number, own and other background, content and
 * empty message. Both kinds of row are drawn by RankedRowView::Show_, which keeps their look the
 * same. The personal list stores its rows and fills items on request, while the guild list is
 * handed its rows in one call. A click passes the row's friend code or guild tag to the callback
 * registered on the list.
 */
#include "modes/boards/board_views.h"

#include "framework/text/format.h"
#include "heroes/model/hero_looks.h"

namespace zandrel {
namespace {

constexpr int kMedals = 3;
constexpr float kTopPadding = 8;

// Rank 1 to 3 wear a medal, any later one its number, and none below 1 shows nothing.
void ShowRank(int rank, const Children<Object>& medals, UITextView& number) {
  // Index 0 is the medal of rank 1, so rank 2 lights index 1 alone and rank 5 lights none. Each
  // medal is set on every call, because a recycled row still has the state of its former rank.
  for (int index = 0; index < std::ssize(medals); ++index) medals[index].SetActive(index + 1 == rank);
  number.GetObject().SetActive(rank > kMedals);
  if (rank > kMedals) number.SetText(Format("{0}", rank));
}

}  // namespace

void RankingBoardTagView::RegisterOnSelect(Callback<SeasonRankingType> action) {
  // The tab index is cast straight to the enum, so the tabs must stand in its order: 0 Global, 1
  // Rookie, 2 Guild.
  tabs_->RegisterOnSelect([action](int index) { action(static_cast<SeasonRankingType>(index)); });
}

void RankedRowView::Show_(int rank, const Sprite& picture, std::string_view name, int score, bool isOwn) {
  ShowRank(rank, medals_, *normalRank_);
  picture_->SetSprite(picture);
  name_->SetLiteralText(name);
  score_->SetText(Format("{0}", score));
  ownBackground_->SetActive(isOwn);
  othersBackground_->SetActive(!isOwn);
}

void RankingBoardsContentView::SetData(const RankingBoardsContent& row) {
  Show_(row.Rank, RoundHeadIcon(row.Avatar), row.Name, row.Score, row.IsSelf);
}

void RankingRowListView::SetUpHook_() {
  list_->RegisterOnNeedGetItemHeight([](int) { return RankedRowView::kHeight; });
  list_->RegisterOnNeedSetItemData<RankingBoardsContentView>([this](int index, RankingBoardsContentView& item) {
    const RankingBoardsContent& row = At(contentDatas_, index);
    item.SetData(row);
    // Registered at each fill, since a recycled item moves on to another row. The code is captured
    // by value, so a click does not depend on contentDatas_ staying unchanged.
    item.RegisterOnClickEvent([this, tag = row.FriendCode] { onClickContent_(tag); });
  });
}

void RankingRowListView::SetContents(std::vector<RankingBoardsContent> rows) {
  // Stored before Activate, because the item callback reads the rows from here by index.
  contentDatas_ = std::move(rows);
  list_->Activate<RankingBoardsContentView>(Count(contentDatas_), kTopPadding);
}

void RankingBoardsView::ActiveContent(const RankingBoardsContent& row) {
  ownRow_->SetActive(true);
  noContentMsgObj_->SetActive(false);
  ownRowContent_->SetData(row);
}

void RankingBoardsView::ActiveNoContentMsg(std::string_view text) {
  ownRow_->SetActive(false);
  noContentMsgObj_->SetActive(true);
  noContentMsg_->SetText(text);
}

void RankingBoardsView::SetLastSeasonTopThree(const std::vector<RankingBoardsContent>& rows) {
  lastSeasonHasNoPlayer_->SetActive(rows.empty());
  for (int place = 0; place < std::ssize(topThree_); ++place) {
    // With two rows, places 0 and 1 are filled and place 2 is hidden before its missing row could
    // be read.
    const bool isShown = place < std::ssize(rows);
    topThree_[place].SetActive(isShown);
    if (!isShown) continue;
    topThreeNames_[place].SetLiteralText(rows[place].Name);
    topThreeTrophies_[place].SetText(Format("{0}", rows[place].Score));
  }
}

void GuildRankingBoardView::SetContents(const std::vector<GuildRankingBoardContent>& contents) {
  empty_->SetActive(contents.empty());
  rows_.Show(contents, [this](GuildRankingBoardContentView& row, const GuildRankingBoardContent& content) {
    row.SetData(content);
    row.RegisterOnClickEvent([this, tag = content.GuildTag] { onClickContent_(tag); });
  });
}

REGISTER_VIEW(RankingBoardTagView)
REGISTER_VIEW(RankingBoardsContentView)
REGISTER_VIEW(RankingRowListView)
REGISTER_VIEW(RankingBoardsView)
REGISTER_VIEW(LastRankingBoardsView)
REGISTER_VIEW(GuildRankingBoardContentView)
REGISTER_VIEW(GuildRankingBoardView)

}  // namespace zandrel
