// The ranking board panel: its frame with the season and the tabs, the personal boards with the player's own row and
// last season's top three, the whole last season, the guild board, and the list of a board's reward bands.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "modes/boards/model/ranking_boards.h"
#include "modes/boards/widgets/ranking_reward_list.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The frame: season, tabs and the way out.
class RankingBoardTagView : public UIViewBase {
 public:
  void RegisterOnSelect(Callback<SeasonRankingType> action);
  void RegisterOnClickExitButtonEvent(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void Select(SeasonRankingType type) { tabs_->Select(static_cast<int>(type)); }
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }
  void SetCurrentSeasonName(std::string_view text) { seasonName_->SetLiteralText(text); }
  void SetCurrentSeasonSubName(std::string_view text) { seasonSubName_->SetLiteralText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<TabStripView> tabs_{this, "tabs"};
  Child<UIButtonView> exit_{this, "close"};
  Child<UITextView> seasonName_{this, "season_name"};
  Child<UITextView> seasonSubName_{this, "season_dates"};
  Child<UITextView> remainTime_{this, "remain_time"};
};

// A row of a board: a medal for places 1 to 3, else the place; a picture, a name as typed, a score. Its own row, the
// player's or the player's guild's, is gilded.
class RankedRowView : public UIViewBase {
 public:
  static constexpr float kHeight = 105;

  void RegisterOnClickEvent(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 protected:
  void Show_(int rank, const Sprite& picture, std::string_view name, int score, bool isOwn);

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Object> ownBackground_{this, "own"};
  Child<Object> othersBackground_{this, "others"};
  Children<Object> medals_{this, "medal"};
  Child<UITextView> normalRank_{this, "rank"};
  Child<Image> picture_{this, "picture"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> score_{this, "score"};
};

class RankingBoardsContentView : public RankedRowView {
 public:
  void SetData(const RankingBoardsContent& row);
};

// A recycled list of rows, for the current board and for last season's.
class RankingRowListView : public UIViewBase {
 public:
  void SetContents(std::vector<RankingBoardsContent> rows);
  void RegisterOnClickContentEvent(Callback<const std::string&> action) { onClickContent_ = std::move(action); }
  void DestroyAllItems() { list_->DestroyAllItems(); }

 private:
  void SetUpHook_() override;

  Child<RecyclableScrollRect> list_{this, ""};
  std::vector<RankingBoardsContent> contentDatas_;
  Callback<const std::string&> onClickContent_;
};

// The personal board: last season's top three, the player's own row and the season's top list.
class RankingBoardsView : public UIViewBase {
 public:
  void RegisterOnClickLastRankingBoardButton(Callback<> action) { lastSeason_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickTopRankingAwardsButton(Callback<> action) { rewards_->RegisterOnClick(std::move(action)); }

  // The own row, or in its place a message.
  void ActiveContent(const RankingBoardsContent& row);
  void ActiveNoContentMsg(std::string_view text);
  // No more than three.
  void SetLastSeasonTopThree(const std::vector<RankingBoardsContent>& rows);
  RankingRowListView& TopList() { return *topList_; }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> lastSeason_{this, "last_season"};
  Child<UIButtonView> rewards_{this, "rewards"};
  Child<Object> ownRow_{this, "own_row"};
  Child<RankingBoardsContentView> ownRowContent_{this, "own_row/row"};
  Child<Object> noContentMsgObj_{this, "own_message"};
  Child<UITextView> noContentMsg_{this, "own_message_text"};
  Children<Object> topThree_{this, "place"};
  Children<UITextView> topThreeNames_{this, "top_name"};
  Children<UITextView> topThreeTrophies_{this, "top_trophies"};
  Child<Object> lastSeasonHasNoPlayer_{this, "no_last_season"};
  Child<RankingRowListView> topList_{this, "top_list"};
};

// Last season's whole board, over the personal board until it is left.
class LastRankingBoardsView : public UIViewBase {
 public:
  void RegisterOnClickExitButtonEvent(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void SetHasNoOneMsgActive(bool active) { hasNoOne_->SetActive(active); }
  RankingRowListView& List() { return *list_; }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> exit_{this, "close"};
  Child<Object> hasNoOne_{this, "no_one"};
  Child<RankingRowListView> list_{this, "list"};
};

// One display row of the guild board.
struct GuildRankingBoardContent {
  std::string Name;
  std::string GuildTag;
  bool IsSelfGuild = false;
  int Rank = 0;
  Sprite Badge;
  int Trophies = 0;
};

class GuildRankingBoardContentView : public RankedRowView {
 public:
  void SetData(const GuildRankingBoardContent& content) {
    Show_(content.Rank, content.Badge, content.Name, content.Trophies, content.IsSelfGuild);
  }
};

class GuildRankingBoardView : public UIViewBase {
 public:
  void SetCoolDownTime(std::string_view text) { coolDownTime_->SetText(text); }
  void SetContents(const std::vector<GuildRankingBoardContent>& contents);
  void ClearAllSlot() { rows_.Clear(); }
  void RegisterOnClickContentEvent(Callback<const std::string&> action) { onClickContent_ = std::move(action); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> coolDownTime_{this, "update_time"};
  Child<Object> empty_{this, "empty"};
  ViewList<GuildRankingBoardContentView> rows_{this, "rows", "modes/boards/guild_row"};
  Callback<const std::string&> onClickContent_;
};

}  // namespace zandrel
