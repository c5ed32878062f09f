// Last season's board of the four countries.
#pragma once

#include <string>

#include "framework/view/view_factory.h"
#include "modes/country/boards/board_builders.h"
#include "modes/country/boards/last_season_view.h"
#include "modes/country/model/country_event.h"

namespace zandrel {

class AccountInfo;
class GetLobbyHeroProtocolModel;
class LocalizationTextDefineModel;

// Reads last season's results from the event definition model but borrows the global builder for
// rows and country scores, so a change to the global row also changes this board.
class CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventPrevSeasonGlobalRankingBoardViewData BuildViewData() const;
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(int index) const {
    return global_->BuildContentViewData(define_->GetLastSeasonPlayerRankingResult(index));
  }
  // Uses the same lookup as BuildContentViewData, so a tapped row opens the player it shows as
  // long as the list is unchanged.
  std::string GetFriendCode(int index) const { return define_->GetLastSeasonPlayerRankingResult(index).PlayerTag; }

 private:
  Inject<CountryEventGlobalRankingBoardViewDataBuilder> global_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<AccountInfo> account_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<LocalizationTextDefineModel> texts_;
};

class CountryEventPrevSeasonGlobalRankingBoardPresenter {
 public:
  static constexpr bool kAutoBind = true;

  // Holds one action; a later registration replaces it. Set it before the panel can be tapped, as
  // the click handlers call it directly.
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentity_ = std::move(action);
  }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventPrevSeasonGlobalRankingBoardView>> view_;
  Inject<CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder> builder_;
  Inject<AccountInfo> account_;
  Callback<const std::string&> onNeedOpenPlayerIdentity_;
};

}  // namespace zandrel
