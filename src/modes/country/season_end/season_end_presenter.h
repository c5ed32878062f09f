// The season's result: its data, and the panel.
#pragma once

#include "framework/view/view_factory.h"
#include "modes/country/boards/board_builders.h"
#include "modes/country/model/country_event.h"
#include "modes/country/season_end/season_end_result_view.h"

namespace zandrel {

class CommonAwardObserver;
class LocalizationTextDefineModel;

// Takes the finished season's ranks, scores and awards from the pending rewards, and borrows the
// board's builder for the country's score alone.
class CountryEventSeasonEndResultViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventSeasonEndResultViewData Build() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HasCountryEventPendingRewardProtocolModel> pending_;
  Inject<CountryEventGlobalRankingBoardViewDataBuilder> global_;
};

// Only shows the result; what claiming does is left to the registered action.
class CountryEventSeasonEndResultPresenter {
 public:
  static constexpr bool kAutoBind = true;

  // Asks for the view at registration, which may come before OpenPanel. The tap runs the action
  // and nothing else, so hiding the panel is up to the caller.
  void RegisterOnNeedClaim(Callback<> action) { view_->View().RegisterOnClaimButtonClick(std::move(action)); }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventSeasonEndResultView>> view_;
  Inject<CountryEventSeasonEndResultViewDataBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
