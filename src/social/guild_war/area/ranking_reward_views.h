// The list of what the area's ranking pays, band by band and group by group.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

struct GuildWarRankingRewardContentViewData {
  bool IsTopRanking = false;
  Sprite TopRankFrame;
  Sprite TopRankingIcon;
  std::string RankingTitle;
  std::string RewardTitle;
  std::string RewardDescription;
  zandrel::AwardDefine AwardDefine;
};

struct GuildWarRankingRewardViewData {
  std::string GroupName;
  std::vector<GuildWarRankingRewardContentViewData> ContentDatas;
};

// One band of ranks and what it pays. A chest on the award tile tells what it holds when tapped.
class GuildWarRankingRewardContentView : public UIViewBase {
 public:
  void SetData(const GuildWarRankingRewardContentViewData& data);

 private:
  Inject<CommonAwardObserver> awards_;
  Child<Image> frame_{this, "frame"};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> rankingTitle_{this, "ranking_title"};
  Child<UITextView> rewardTitle_{this, "reward_title"};
  Child<UITextView> rewardDescription_{this, "reward_description"};
  Child<Object> top_{this, "top"};
  Child<Object> ordinary_{this, "ordinary"};
  Child<AwardTileView> award_{this, "award"};
};

class GuildWarRankingRewardTitleView : public UIViewBase {
 public:
  void SetText(const std::string& text) { text_->SetText(text); }

 private:
  Child<UITextView> text_{this, "label"};
};

// Rows of two kinds in one list: a title, the all-servers block, or a reward.
class GuildWarRankingRewardEntryView : public UIViewBase {
 public:
  GuildWarRankingRewardTitleView& Title() { return *title_; }
  GuildWarRankingRewardContentView& Content() { return *content_; }
  void ShowAs(int kind);  // 0 title, 1 all servers, 2 reward

 private:
  Child<GuildWarRankingRewardTitleView> title_{this, "group_title"};
  Child<Object> serverFirst_{this, "server_first"};
  Child<UITextView> serverFirstText_{this, "server_first/text"};
  Child<GuildWarRankingRewardContentView> content_{this, "content"};
  friend class GuildWarAreaRankingRewardView;
};

class GuildWarAreaRankingRewardView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title, const std::string& rule);
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void DestroyContentObjects() { entries_.Clear(); }
  void BuildTotalRewardView(const std::string& serverTitle, const std::string& rewardDescription);
  void BuildGroupRewardView(const std::vector<GuildWarRankingRewardViewData>& groups);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UITextView> rule_{this, "rule"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<GuildWarRankingRewardEntryView> entries_{this, "entries", "social/guild_war/reward_entry"};
};

}  // namespace zandrel
