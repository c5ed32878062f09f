// What the guild war's boards share: the marks of a row's rank, the four boards' tabs, and a page with the own row
// above the board.
#pragma once

#include <string>
#include <vector>

#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What every row shows of its rank: nothing at 0 or below, a medal for the first three, else the number.
class RankMarksView : public UIViewBase {
 public:
  void SetRank(int rank);
  void SetIsSelf(bool isSelf);

 private:
  Children<Object> medals_{this, "medal"};
  Child<UITextView> rank_{this, "rank"};
  Child<Object> ownBackground_{this, "own_background"};
  Child<Object> otherBackground_{this, "other_background"};
};

// The four boards' tabs: the own group's guilds, all guilds, the own guild's members, all players.
class GuildWarRankingSwitchPageView : public UIViewBase {
 public:
  void SetLocalizationText(const std::string& title, const std::vector<std::string>& tabs);
  void Select(int tab) { tabs_->Select(tab); }
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickTag(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "header/title"};
  Child<UIButtonView> exit_{this, "header/close"};
  Child<TabStripView> tabs_{this, "tabs"};
};

// A page with the own row at the top and the board below it; a board of no rows says so in its place.
template <class Row, class Content>
class GuildWarRankingPageView : public UIViewBase {
 public:
  void SetLocalizationData(const std::string& selfBanner, const std::string& topBanner) {
    selfBanner_->SetText(selfBanner);
    topBanner_->SetText(topBanner);
  }
  void SetSelfContent(const Content& content);
  void SetTopContents(const std::vector<Content>& contents);
  void ClearAllSlot() {
    rows_.Clear();
    empty_->SetActive(false);
  }
  void RegisterOnNeedOpen(Callback<const std::string&> action) { onOpen_ = std::move(action); }

 protected:
  explicit GuildWarRankingPageView(const char* rowTemplate) : rows_(this, "rows", rowTemplate) {}
  void SetUpHook_() override { Hide(); }

  Child<Row> self_{this, "self_row"};
  Child<UITextView> selfBanner_{this, "self_banner"};
  Child<UITextView> topBanner_{this, "top_banner"};
  Child<Object> empty_{this, "empty"};
  ViewList<Row> rows_;
  Callback<const std::string&> onOpen_;
};

}  // namespace zandrel
