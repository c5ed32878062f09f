// The player's finished season, once a season.
#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/image.h"
#include "modes/country/boards/country_score_view.h"
#include "modes/country/season_end/season_end_rank_view.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

// Holds finished texts and plain values, so the view needs no model; only the award tiles need the
// observer as well.
struct CountryEventSeasonEndResultViewData {
  std::string Title;
  // The country's points and icon. The player's own score is AccumulatedScore.
  CountryEventGlobalRankingBoardCountryScoreViewData CountryScore;
  std::string GlobalRankTitle;
  CountryEventSeasonEndResultViewRankData GlobalRank;
  // Filled in even when it isn't needed; it shows only if GlobalRankReward has no reward.
  std::string NotReachGlobalRewardCondition;
  CountryEventSeasonEndResultViewRewardData GlobalRankReward;
  std::string CountryRankTitle;
  CountryEventSeasonEndResultViewRankData CountryRank;
  CountryEventSeasonEndResultViewRewardData CountryRankReward;
  std::string AccumulatedRewardTitle;
  std::string AccumulatedScoreTitle;
  uint64_t AccumulatedScore = 0;
  // Without a reward its place is just hidden, with no notice like the one for the global reward.
  CountryEventSeasonEndResultViewRewardData AccumulatedReward;
  std::string Claim;
};

// Template modes/country/season_end: the player's finished season, once a season.
class CountryEventSeasonEndResultView : public UIViewBase {
 public:
  void RegisterOnClaimButtonClick(Callback<> action) { claim_->RegisterOnClick(std::move(action)); }
  // Sets hidden widgets too, so a second call replaces what the first one showed. Showing the
  // panel itself is left to the presenter.
  void SetData(const CountryEventSeasonEndResultViewData& data, const CommonAwardObserver& awards);

 private:
  // Leaves the panel hidden after set-up, until the presenter's OpenPanel calls Show.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "plaque/title"};
  Child<Image> countryIcon_{this, "country"};
  Child<UITextView> countryRankScore_{this, "country_points"};
  // The same class as the domestic rank. The notice for a missing global reward lies outside it,
  // since the domestic rank has none.
  Child<CountryEventSeasonEndRankView> globalRank_{this, "global"};
  Child<UITextView> notReachGlobalRewardCondition_{this, "not_qualified"};
  Child<CountryEventSeasonEndRankView> countryRank_{this, "domestic"};
  Child<UITextView> accumulatedRewardTitle_{this, "accumulated/title"};
  Child<UITextView> accumulatedScoreTitle_{this, "accumulated/score_title"};
  Child<UITextView> accumulatedScore_{this, "accumulated/score"};
  Child<Object> accumulatedRewardRoot_{this, "accumulated/reward"};
  // Shares its path with the root above: the root is switched on or off, and the list puts at most
  // one tile in it.
  ViewList<AwardTileView> accumulatedRewardSlot_{this, "accumulated/reward", AwardTileView::kTemplate};
  Child<UIButtonView> claim_{this, "claim"};
  Child<UITextView> claimText_{this, "claim/label"};
};

}  // namespace zandrel
