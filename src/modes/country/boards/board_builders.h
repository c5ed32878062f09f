// The boards' data: the part of a row that both boards share, the four countries' board, the own country's and
// the accumulated rewards.
#pragma once

#include <string>
#include <vector>

#include "modes/country/boards/accumulated_reward_views.h"
#include "modes/country/boards/country_board_views.h"
#include "modes/country/boards/global_board_views.h"
#include "modes/country/country_event_icons.h"
#include "modes/country/model/country_event.h"

namespace zandrel {

class AccountInfo;
class GetLobbyHeroProtocolModel;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;

// The part of a row that both boards share, and the player's own record.
class CountryEventCommonRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // `selfRank` is the place on the board being built; 0 or less stands for no place.
  CountryEventPlayerRankInfo BuildSelfRankInfo(int selfRank) const;
  // Serves the own record and a listed entry alike, since the own player is found by comparing
  // tags.
  CountryEventRankingBoardContentViewData BuildCommonContentViewData(const CountryEventPlayerRankInfo& rankInfo) const;
  // Tells how often the boards are refreshed, not when they last were; both boards show the same
  // text.
  std::string RefreshDataTime() const;

 private:
  Inject<AccountInfo> account_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Data for the board of all countries' players. BuildViewData gives the frame, the country scores
// and the own row; the listed rows are then built one by one by index.
class CountryEventGlobalRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventGlobalRankingBoardViewData BuildViewData() const;
  // The index counts from 0 into the national top players and must stay below the OthersRankAmount
  // that BuildViewData gave.
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(int index) const {
    return BuildContentViewData(ranking_->GetNationalTopPlayer(index));
  }
  // Both the own row and the listed rows come through here, so a change to a row's data reaches
  // both.
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(const CountryEventPlayerRankInfo& rankInfo) const;
  // Ranked, equal ranks in the answer's order.
  std::vector<CountryEventGlobalRankingBoardCountryScoreViewData> BuildCountryScores(
      std::vector<CountryEventCountryPoint> points) const;
  CountryEventGlobalRankingBoardCountryScoreViewData BuildCountryScore(const CountryEventCountryPoint& point) const;
  // Reads the same list as the row builder, so a row's index leads to the tag of the player drawn
  // there as long as the ranking has not changed in between.
  std::string GetFriendCode(int index) const { return ranking_->GetNationalTopPlayer(index).PlayerTag; }

 private:
  Inject<CountryEventCommonRankingBoardViewDataBuilder> common_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<CountryEventIconTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Data for the board of the player's own country. It uses domestic places and players, and shows a
// hero's head where the other board shows a country icon.
class CountryEventCountryRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventCountryRankingBoardViewData BuildViewData() const;
  // Indexes the domestic list, so an index from the other board would name a different player.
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
  // Gives the tag by which the player's own entry is told from the others.
  Inject<AccountInfo> account_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<HeroSkinParser> skins_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Data for the accumulated rewards. Both methods hold the state's score against the definition's
// levels, one for the bar over all of them and one for a single row.
class CountryEventAccumulatedRewardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventAccumulatedRewardViewData BuildViewData() const;
  // Reads the score when called, so a row filled after the score has changed can already be marked
  // achieved while the bar still shows the older score, until BuildViewData's result is set again.
  CountryEventAccumulatedRewardContentViewData BuildContentViewData(int index) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GetCountryEventDefineProtocolModel> define_;
};

}  // namespace zandrel
