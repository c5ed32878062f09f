// What each band of the four-country and of the own-country ranking earns.
#pragma once

#include <string>
#include <vector>

#include "modes/boards/widgets/ranking_reward_list.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

struct CountryEventRankingRewardListViewData {
  std::string GlobalRankRewardTitle;
  std::string GlobalRankRewardClaimCondition;
  std::vector<RankingRewardListContentViewInfo> GlobalRewards_;
  std::string CountryRankRewardTitle;
  std::vector<RankingRewardListContentViewInfo> CountryRewards_;
};

// Template modes/country/reward_list: what each band of the four-country and of the own-country ranking earns.
class CountryEventRankingRewardListView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetData(const CountryEventRankingRewardListViewData& data, const CommonAwardObserver& awards);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> globalTitle_{this, "global_title/label"};
  Child<UITextView> claimCondition_{this, "condition"};
  Child<UITextView> countryTitle_{this, "country_title/label"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<RankingRewardListContentView> globalRewards_{this, "global_bands", "modes/boards/reward_band"};
  ViewList<RankingRewardListContentView> countryRewards_{this, "country_bands", "modes/boards/reward_band"};
};

}  // namespace zandrel
