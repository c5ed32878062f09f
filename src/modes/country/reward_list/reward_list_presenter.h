// The ranking rewards' list.
#pragma once

#include "framework/view/view_factory.h"
#include "modes/boards/widgets/ranking_reward_list.h"
#include "modes/country/model/country_event.h"
#include "modes/country/reward_list/reward_list_view.h"

namespace zandrel {

class CommonAwardObserver;
class LocalizationTextDefineModel;

// Keeps no result between calls, so each Build reflects what the injected models hold at that
// moment.
class CountryEventRankingRewardListViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventRankingRewardListViewData Build() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<RankingRewardListContentParser> parser_;
};

// Joins the builder's data to the view. The award observer is only passed through, for the view to
// fill its rows with.
class CountryEventRankingRewardListPresenter {
 public:
  static constexpr bool kAutoBind = true;

  void OpenPanel();
  // Does nothing before the view is instantiated. The view's close button ends up here too.
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventRankingRewardListView>> view_;
  Inject<CountryEventRankingRewardListViewDataBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
