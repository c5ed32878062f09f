/*
 * Builds the result of the last season from the pending rewards and opens the panel with it. Each
 * of the three rewards is cut down to one award, and each rank carries a text to show when there
 * is none. The data is built before the view is shown, and the award observer goes along for the
 * tiles.
 */
#include "modes/country/season_end/season_end_presenter.h"

#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

namespace {

// Ranks count from 1, and 0 or less means outside the ranking: 3 gives IsInRanking true, 0 gives
// false. The text is filled in either way, so the choice is left to the view.
CountryEventSeasonEndResultViewRankData RankData(int rank, const LocalizationTextDefineModel& texts) {
  return {.IsInRanking = rank > 0, .Rank = rank, .NotInRanking = texts.GetTextByKey("RankingNotOnTheListInfo")};
}

// Only the first award of a list is shown.
CountryEventSeasonEndResultViewRewardData RewardData(const std::vector<AwardDefine>& awards) {
  // The default has HasReward false, which hides the reward. Calling front() on an empty vector
  // would be undefined behaviour.
  if (awards.empty()) return {};
  return {.HasReward = true, .Reward = awards.front()};
}

}  // namespace

CountryEventSeasonEndResultViewData CountryEventSeasonEndResultViewDataBuilder::Build() const {
  // The country's score goes through the ranking board's builder, so that its icon and points are
  // made as they are for the board.
  return {.Title = texts_->GetTextByKey("CountryMatchFinishTitle"),
          .CountryScore = global_->BuildCountryScore(
              {.CountryID = pending_->GetLastSeasonCountryID(), .Points = pending_->GetLastSeasonRankPoint()}),
          .GlobalRankTitle = texts_->GetTextByKey("CountryKingdomsRanking"),
          .GlobalRank = RankData(pending_->GetLastSeasonNationalRank(), *texts_),
          .NotReachGlobalRewardCondition = texts_->GetTextByKey("CountryEventDidNotQualifyInfo"),
          .GlobalRankReward = RewardData(pending_->GetNationalRankRewards()),
          .CountryRankTitle = texts_->GetTextByKey("CountryDomesticRankingTitle"),
          .CountryRank = RankData(pending_->GetLastSeasonDomesticRank(), *texts_),
          .CountryRankReward = RewardData(pending_->GetDomesticRankRewards()),
          .AccumulatedRewardTitle = texts_->GetTextByKey("CountryAccumulatedRewards"),
          .AccumulatedScoreTitle = texts_->GetTextByKey("CountryScore"),
          .AccumulatedScore = pending_->GetLastSeasonScore(),
          .AccumulatedReward = RewardData(pending_->GetAccumulationRewards()),
          .Claim = texts_->GetTextByKey("ButtonConfirm")};
}

void CountryEventSeasonEndResultPresenter::OpenPanel() {
  const CountryEventSeasonEndResultViewData data = builder_->Build();
  view_->View().Show();
  view_->View().SetData(data, *awards_);
}

void CountryEventSeasonEndResultPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

}  // namespace zandrel
