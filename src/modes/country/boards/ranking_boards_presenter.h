// The boards panel: the four countries' board, the own country's and the accumulated rewards.
#pragma once

#include <string>

#include "framework/view/view_factory.h"
#include "modes/country/boards/board_builders.h"
#include "modes/country/boards/ranking_boards_view.h"

namespace zandrel {

class AccountInfo;
class LocalizationTextDefineModel;

// The boards panel: the four countries' board, the own country's and the accumulated rewards.
class CountryEventRankingBoardsPresenter {
 public:
  static constexpr bool kAutoBind = true;
  enum Page { Global, Country, Accumulated };

  void RegisterOnNeedClose(Callback<> action) { View_().RegisterOnCloseButtonClick(std::move(action)); }
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentity_ = std::move(action);
  }
  void OpenPanel();
  void ClosePanel();
  void SwitchPage(int index);

 private:
  CountryEventRankingBoardsView& View_() { return view_->View(); }

  Inject<IAssetKeyViewFactory<CountryEventRankingBoardsView>> view_;
  Inject<CountryEventGlobalRankingBoardViewDataBuilder> global_;
  Inject<CountryEventCountryRankingBoardViewDataBuilder> country_;
  Inject<CountryEventAccumulatedRewardViewDataBuilder> accumulated_;
  Inject<AccountInfo> account_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<const std::string&> onNeedOpenPlayerIdentity_;
};

}  // namespace zandrel
