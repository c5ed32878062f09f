// The country event's boards: the four countries', the player's country's, the last season's, the accumulated rewards
// and the ranking rewards.
#pragma once

#include <string>
#include <vector>

#include "framework/view/view_factory.h"
#include "modes/boards/model/ranking_boards.h"
#include "modes/country/country_event_views.h"
#include "modes/country/model/country_event.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class GetLobbyHeroProtocolModel;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;

// The part of a row that both boards share, and the player's own record.
class CountryEventCommonRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // selfRank is the rank on the board being built, national or domestic; 0 or less later reads as
  // not in the ranking.
  CountryEventPlayerRankInfo BuildSelfRankInfo(int selfRank) const;
  CountryEventRankingBoardContentViewData BuildCommonContentViewData(const CountryEventPlayerRankInfo& rankInfo) const;
  std::string RefreshDataTime() const;

 private:
  Inject<AccountInfo> account_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Serves two boards: the present season's through index and BuildViewData, and last season's,
// whose builder passes in its own records and country points.
class CountryEventGlobalRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventGlobalRankingBoardViewData BuildViewData() const;
  // Looks the row up in the national top list and leaves the building to the record overload, so
  // listed rows and the player's own row look alike.
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(int index) const {
    return BuildContentViewData(ranking_->GetNationalTopPlayer(index));
  }
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(const CountryEventPlayerRankInfo& rankInfo) const;
  // Ranked, equal ranks in the answer's order.
  std::vector<CountryEventGlobalRankingBoardCountryScoreViewData> BuildCountryScores(
      std::vector<CountryEventCountryPoint> points) const;
  CountryEventGlobalRankingBoardCountryScoreViewData BuildCountryScore(const CountryEventCountryPoint& point) const;
  // Returned by value, so the caller keeps its text even if the ranking is replaced afterwards.
  std::string GetFriendCode(int index) const { return ranking_->GetNationalTopPlayer(index).PlayerTag; }

 private:
  Inject<CountryEventCommonRankingBoardViewDataBuilder> common_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<CountryEventIconTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
};

// The board of the player's own country, with hero heads where the global board has country icons.
class CountryEventCountryRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventCountryRankingBoardViewData BuildViewData() const;
  // Copies the entry into the by-value overload, which may change the avatar without altering the
  // ranking.
  CountryEventCountryRankingBoardContentViewData BuildContentViewData(int index) const {
    return BuildContentViewData(ranking_->GetDomesticTopPlayer(index));
  }
  // The player's own entry always wears the lobby hero's head.
  CountryEventCountryRankingBoardContentViewData BuildContentViewData(CountryEventPlayerRankInfo rankInfo) const;
  std::string GetFriendCode(int index) const { return ranking_->GetDomesticTopPlayer(index).PlayerTag; }

 private:
  Inject<CountryEventCommonRankingBoardViewDataBuilder> common_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<AccountInfo> account_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<HeroSkinParser> skins_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Reads the reward levels from the definition and the score from the player's state; a level is
// achieved when the score reaches its requirement.
class CountryEventAccumulatedRewardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventAccumulatedRewardViewData BuildViewData() const;
  CountryEventAccumulatedRewardContentViewData BuildContentViewData(int index) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GetCountryEventDefineProtocolModel> define_;
};

// The boards panel: the four countries' board, the own country's and the accumulated rewards.
class CountryEventRankingBoardsPresenter {
 public:
  static constexpr bool kAutoBind = true;
  // Plain enumerators convert to int, so they compare directly with the tab index: Global is 0,
  // Country 1 and Accumulated 2. The tab names in OpenPanel and the tabs in the view must keep
  // this order.
  enum Page { Global, Country, Accumulated };

  // Goes to the view at once rather than being stored, so registering obtains the view from the
  // factory even before OpenPanel.
  void RegisterOnNeedClose(Callback<> action) { View_().RegisterOnCloseButtonClick(std::move(action)); }
  // Stored here and called with a friend code for a tapped row or the player's own rank; it must
  // be set before either can be tapped.
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentity_ = std::move(action);
  }
  void OpenPanel();
  void ClosePanel();
  // Called for the first page by OpenPanel and after that by tab taps; rebuilds the page's data
  // even if that tab is already selected.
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

// Keeps no copy of the results: both the panel data and single rows are read from the definition
// model on request.
class CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventPrevSeasonGlobalRankingBoardViewData BuildViewData() const;
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(int index) const {
    return global_->BuildContentViewData(define_->GetLastSeasonPlayerRankingResult(index));
  }
  // The row and its friend code use the same index, so both refer to one entry while the list
  // stays the same.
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

// Turns both reward tables, national and domestic, into rows through the shared parser.
class CountryEventRankingRewardListViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventRankingRewardListViewData Build() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<RankingRewardListContentParser> parser_;
};

// Needs no outside callback: the close button leads back to ClosePanel, and a later OpenPanel
// builds the data again.
class CountryEventRankingRewardListPresenter {
 public:
  static constexpr bool kAutoBind = true;

  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventRankingRewardListView>> view_;
  Inject<CountryEventRankingRewardListViewDataBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
