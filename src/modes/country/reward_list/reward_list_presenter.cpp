/*
 * Turns the event's two ranking reward tables into rows and opens the list with them. The builder
 * reads definitions and texts anew at each opening. The presenter then shows the view, registers
 * the close button and passes on the data.
 */
#include "modes/country/reward_list/reward_list_presenter.h"

#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

CountryEventRankingRewardListViewData CountryEventRankingRewardListViewDataBuilder::Build() const {
  // Both rankings share this conversion; an empty table gives an empty list of rows.
  const auto rows = [this](const std::vector<CountryEventRankReward>& bands) {
    std::vector<RankingRewardListContentViewInfo> infos;
    for (const CountryEventRankReward& band : bands) {
      // A band is one row however many ranks it spans: ranks 4 to 10 make a single row, not seven.
      infos.push_back(parser_->BuildRankingRewardListContentViewInfo(
          {.StartRank = band.FirstRank, .EndRank = band.LastRank, .Awards = {band.AwardDefine}}));
    }
    return infos;
  };
  return {.GlobalRankRewardTitle = texts_->GetTextByKey("CountryFourKingdomsRankingRewardsTitle"),
          .GlobalRankRewardClaimCondition = texts_->GetTextByKey(
              "CountryEventAccumulatedRewardsInfo_1", define_->GetNationalRankingRewardRequiredAccumulationLv()),
          .GlobalRewards_ = rows(define_->GetNationalRankRewards()),
          .CountryRankRewardTitle = texts_->GetTextByKey("CountryDomesticRankingRewardsTitle"),
          .CountryRewards_ = rows(define_->GetDomesticRankRewards())};
}

void CountryEventRankingRewardListPresenter::OpenPanel() {
  const CountryEventRankingRewardListViewData data = builder_->Build();
  CountryEventRankingRewardListView& view = view_->View();
  view.Show();
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.SetData(data, *awards_);
}

void CountryEventRankingRewardListPresenter::ClosePanel() {
  // Without a view there is nothing to hide, so View() is not called just to close it.
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

}  // namespace zandrel
