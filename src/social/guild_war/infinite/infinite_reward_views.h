// What the infinite stronghold's ranking pays.
#pragma once

#include <string>
#include <vector>

#include "social/guild_war/area/ranking_reward_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Loaded by the facade for each opening and destroyed on close, so the title, the close action and
// the rows have to be set again every time.
class InfiniteStrongHoldRankingRewardView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Drops the rows of an earlier fill; the facade calls it ahead of BuildRewardView.
  void DestroyContentObjects() { rows_.Clear(); }
  void BuildRewardView(const std::vector<GuildWarRankingRewardContentViewData>& rows);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<GuildWarRankingRewardContentView> rows_{this, "rows", "social/guild_war/reward_row"};
};

}  // namespace zandrel
