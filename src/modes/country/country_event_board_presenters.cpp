/*
 * Turns the country event's models into view data and drives the panels that show it. The builders
 * read the models afresh and keep no results of their own, so a board reflects the moment it was
 * built. The common builder supplies what the rows of both boards share, and the global builder
 * also serves last season's board. The board presenters show a view, register its callbacks and
 * then hand over the data; list rows are built by index through those callbacks. Taps on players
 * leave through a stored callback, which receives a friend code.
 */
#include "modes/country/country_event_board_presenters.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "app/model/time_unit_parser.h"
#include "battle/model/poker/rank_class.h"
#include "framework/localization/localization.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/common/call_result.h"
#include "rewards/common_award_observer.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

namespace {

// The cast relies on both enums giving a country the same number; if they drift apart, the key
// names another country's text. The key is the fixed prefix followed by the enumerator's name.
std::string CountryNameKey(CountryEventCountryID country) {
  return "HeroCountry" + EnumName(static_cast<HeroCountry>(country));
}

}  // namespace

// The rank is passed in because the player has a national and a domestic one, while score and rank
// points are the same on both boards. The row takes its country from the selection in the event
// state, not from the ranking answer.
CountryEventPlayerRankInfo CountryEventCommonRankingBoardViewDataBuilder::BuildSelfRankInfo(int selfRank) const {
  return {.Rank = selfRank,
          .PlayerTag = account_->FriendInviteCode,
          .CountryID = state_->GetSelfSelectedCountry(),
          .AvatarID = lobbyHero_->GetCurrentAvatarId(),
          .Name = account_->Name,
          .Score = ranking_->GetSelfScore(),
          .RankPoint = ranking_->GetSelfRankPoints()};
}

// Ranks start at 1 here: rank 1 sets IsInRanking, while 0 or a negative rank clears it and leaves
// the view the NotInRanking text. IsSelf compares friend codes, so the player is recognised in the
// top list as well as in the own row.
CountryEventRankingBoardContentViewData CountryEventCommonRankingBoardViewDataBuilder::BuildCommonContentViewData(
    const CountryEventPlayerRankInfo& rankInfo) const {
  return {.IsSelf = rankInfo.PlayerTag == account_->FriendInviteCode,
          .Rank = rankInfo.Rank,
          .PlayerName = rankInfo.Name,
          .EventScoreTitle = texts_->GetTextByKey("CountryScore"),
          .EventScore = rankInfo.Score,
          .IsInRanking = rankInfo.Rank > 0,
          .NotInRanking = texts_->GetTextByKey("RankingNotOnTheListInfo")};
}

std::string CountryEventCommonRankingBoardViewDataBuilder::RefreshDataTime() const {
  // Converts seconds to minutes for the text; with whole numbers the remainder is dropped, so 300
  // gives 5, 90 gives 1 and 59 gives 0.
  return texts_->GetTextByKey("CountryRankingsUpdate_1", define_->GetRefreshRankingBoardCoolingSec() / 60);
}

// The list title names the configured display count, but OthersRankAmount counts the players
// received, so a top list of 100 with 37 entries reports 37 rows.
CountryEventGlobalRankingBoardViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildViewData() const {
  return {.CountryScores = BuildCountryScores(ranking_->GetCountryPoints()),
          .RefreshDataTime = common_->RefreshDataTime(),
          .SelfRankTitle = texts_->GetTextByKey("CountryMyRanking"),
          .SelfRank = BuildContentViewData(common_->BuildSelfRankInfo(ranking_->GetSelfNationalRank())),
          .OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetNationalRankingDisplayCount()),
          .OthersRankAmount = Count(ranking_->GetNationalTopPlayers())};
}

// The player's own row, the listed rows and last season's rows all pass through here, so a change
// affects each of them.
CountryEventGlobalRankingBoardContentViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildContentViewData(
    const CountryEventPlayerRankInfo& rankInfo) const {
  return {.CommonData = common_->BuildCommonContentViewData(rankInfo),
          .CountryIcon = icons_->GetCountryIcon(rankInfo.CountryID),
          .RankScore = rankInfo.RankPoint};
}

std::vector<CountryEventGlobalRankingBoardCountryScoreViewData>
CountryEventGlobalRankingBoardViewDataBuilder::BuildCountryScores(std::vector<CountryEventCountryPoint> points) const {
  // Sorts the by-value copy, so the model's list keeps its order. Ranks rise from the front, and
  // the stable sort keeps ties as received: A with rank 2, B with 1 and C with 1 become B, C, A.
  std::ranges::stable_sort(points, {}, &CountryEventCountryPoint::Rank);
  std::vector<CountryEventGlobalRankingBoardCountryScoreViewData> scores;
  for (const CountryEventCountryPoint& point : points) scores.push_back(BuildCountryScore(point));
  return scores;
}

CountryEventGlobalRankingBoardCountryScoreViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildCountryScore(
    const CountryEventCountryPoint& point) const {
  return {.CountryIcon = icons_->GetCountryIcon(point.CountryID),
          .CountryName = texts_->GetTextByKey(CountryNameKey(point.CountryID)),
          .Score = point.Points};
}

// Differs from the global board in using the domestic rank, list and display count, and in leaving
// out the country scores.
CountryEventCountryRankingBoardViewData CountryEventCountryRankingBoardViewDataBuilder::BuildViewData() const {
  return {.RefreshDataTime = common_->RefreshDataTime(),
          .SelfRankTitle = texts_->GetTextByKey("CountryMyRanking"),
          .SelfRank = BuildContentViewData(common_->BuildSelfRankInfo(ranking_->GetSelfDomesticRank())),
          .OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetDomesticRankingDisplayCount()),
          .OthersRankAmount = Count(ranking_->GetDomesticTopPlayers())};
}

CountryEventCountryRankingBoardContentViewData CountryEventCountryRankingBoardViewDataBuilder::BuildContentViewData(
    CountryEventPlayerRankInfo rankInfo) const {
  // An entry in the top list may carry an avatar other than the present one, so the player's own
  // is replaced by the lobby hero's. rankInfo is a copy, so the ranking model stays as it was.
  if (rankInfo.PlayerTag == account_->FriendInviteCode) rankInfo.AvatarID = lobbyHero_->GetCurrentAvatarId();
  return {.CommonData = common_->BuildCommonContentViewData(rankInfo),
          .AvatarIcon = RoundHeadIcon(skins_->GetHeroHeadIconByAvatarID(rankInfo.AvatarID))};
}

CountryEventAccumulatedRewardViewData CountryEventAccumulatedRewardViewDataBuilder::BuildViewData() const {
  const std::vector<CountryEventAccumulationReward>& levels = define_->GetAccumulationRewards();
  return {.CurrEventScoreTitle = texts_->GetTextByKey("CountryMyScore"),
          .CurrEventScore = state_->GetScore(),
          .CurrEventScoreProgress = CalculateCurrEventScoreProgress(levels, state_->GetScore()),
          .TargetScoreTitle = texts_->GetTextByKey("CountryScore"),
          .TargetRewardTitle = texts_->GetTextByKey("CountryReward"),
          .Hint = texts_->GetTextByKey("CountryRewardsInfo"),
          .ContentAmount = Count(levels)};
}

CountryEventAccumulatedRewardContentViewData CountryEventAccumulatedRewardViewDataBuilder::BuildContentViewData(
    int index) const {
  const CountryEventAccumulationReward level = define_->GetAccumulationReward(index);
  // A negative requirement is raised to 0 before the cast, since -1 as an unsigned 64-bit number
  // would be 18446744073709551615 and out of reach. Reaching the target exactly is enough: a score
  // of 500 achieves a level that requires 500.
  return {.Order = level.Lv,
          .IsAchieved = state_->GetScore() >= static_cast<uint64_t>(std::max(level.RequiredScore, 0)),
          .TargetScore = level.RequiredScore,
          .RewardCurrencyIcon = currencies_->GetCurrencyIcon(level.AwardDefine.Type()),
          .RewardCurrency = level.AwardDefine.AwardNumber};
}

void CountryEventRankingBoardsPresenter::OpenPanel() {
  CountryEventRankingBoardsView& view = View_();
  view.Show();
  view.RegisterOnTagButtonClick([this](int index) { SwitchPage(index); });
  view.SetLocalizationText({texts_->GetTextByKey("CountryFourKingdomsRankingTitle"),
                            texts_->GetTextByKey("CountryDomesticRankingTitle"),
                            texts_->GetTextByKey("CountryAccumulatedRewards")});
  SwitchPage(Global);
}

void CountryEventRankingBoardsPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) View_().Hide();
}

// Each page is built from the models as they are when it opens; a row's player is looked up again at the tap.
void CountryEventRankingBoardsPresenter::SwitchPage(int index) {
  CountryEventRankingBoardsView& view = View_();
  view.SelectTag(index);
  view.GlobalBoard().Hide();
  view.CountryBoard().Hide();
  view.AccumulatedReward().Hide();
  const auto openSelf = [this] { onNeedOpenPlayerIdentity_(account_->FriendInviteCode); };
  if (index == Global) {
    CountryEventGlobalRankingBoardView& board = view.GlobalBoard();
    // The data is a snapshot: title and row count stay fixed until the page is opened again, while
    // rows read the model when requested.
    const CountryEventGlobalRankingBoardViewData data = global_->BuildViewData();
    board.Show();
    board.RegisterOnSelfRankButtonClick(openSelf);
    board.RegisterOnNeedSetRankData([this](int row, CountryEventGlobalRankingBoardContentView& item) {
      item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(global_->GetFriendCode(row)); });
      item.SetData(global_->BuildContentViewData(row));
    });
    board.SetData(data);
  } else if (index == Country) {
    CountryEventCountryRankingBoardView& board = view.CountryBoard();
    const CountryEventCountryRankingBoardViewData data = country_->BuildViewData();
    board.Show();
    board.RegisterOnSelfRankButtonClick(openSelf);
    board.RegisterOnNeedSetRankData([this](int row, CountryEventCountryRankingBoardContentView& item) {
      item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(country_->GetFriendCode(row)); });
      item.SetData(country_->BuildContentViewData(row));
    });
    board.SetData(data);
  } else if (index == Accumulated) {
    CountryEventAccumulatedRewardView& page = view.AccumulatedReward();
    const CountryEventAccumulatedRewardViewData data = accumulated_->BuildViewData();
    page.Show();
    page.RegisterOnNeedSetContentData([this](int row, CountryEventAccumulatedRewardContentView& item) {
      item.SetData(accumulated_->BuildContentViewData(row));
    });
    page.SetData(data);
  }
}

CountryEventPrevSeasonGlobalRankingBoardViewData
CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder::BuildViewData() const {
  const GetPlayerLastSeasonRankingResultResultPackage& self = define_->GetSelfLastSeasonRankingResult();
  CountryEventPrevSeasonGlobalRankingBoardViewData data;
  data.CountryScores = global_->BuildCountryScores(define_->GetLastSeasonCountryPoints());
  data.SelfRankTitle = texts_->GetTextByKey("CountryMyRanking");
  // The braced record selects the overload that takes a rank record rather than an index. Score,
  // rank and country are last season's; the name, tag and avatar are today's.
  data.SelfRank = global_->BuildContentViewData({.Rank = self.NationalRank,
                                                 .PlayerTag = account_->FriendInviteCode,
                                                 .CountryID = self.CountryID,
                                                 .AvatarID = lobbyHero_->GetCurrentAvatarId(),
                                                 .Name = account_->Name,
                                                 .Score = self.Score,
                                                 .RankPoint = self.RankPoint});
  data.OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetLastSeasonRankingDisplayCount());
  data.OthersRankAmount = Count(define_->GetLastSeasonRankingResult());
  data.Title = texts_->GetTextByKey("CountryLastSeasonRanking");
  data.PrevSeasonNotRegistered = texts_->GetTextByKey("RankedMatchChoose");
  // With any other result the fields of the player's row are still filled, but the view hides that
  // row and shows the notice.
  data.IsPrevSeasonRegistered = self.Result == CallResult::kSuccess;
  return data;
}

void CountryEventPrevSeasonGlobalRankingBoardPresenter::OpenPanel() {
  const CountryEventPrevSeasonGlobalRankingBoardViewData data = builder_->BuildViewData();
  CountryEventPrevSeasonGlobalRankingBoardView& view = view_->View();
  view.Show();
  view.RegisterOnSelfRankButtonClick([this] { onNeedOpenPlayerIdentity_(account_->FriendInviteCode); });
  view.RegisterOnNeedSetRankData([this](int row, CountryEventGlobalRankingBoardContentView& item) {
    item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(builder_->GetFriendCode(row)); });
    item.SetData(builder_->BuildContentViewData(row));
  });
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.SetData(data);
}

void CountryEventPrevSeasonGlobalRankingBoardPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

CountryEventRankingRewardListViewData CountryEventRankingRewardListViewDataBuilder::Build() const {
  const auto rows = [this](const std::vector<CountryEventRankReward>& bands) {
    std::vector<RankingRewardListContentViewInfo> infos;
    // Each band becomes one row in the given order: ranks 4 to 10 with one award become StartRank
    // 4, EndRank 10 and a list holding that award. No bands give an empty list.
    for (const CountryEventRankReward& band : bands) {
      infos.push_back(parser_->BuildRankingRewardListContentViewInfo(
          {.StartRank = band.FirstRank, .EndRank = band.LastRank, .Awards = {band.AwardDefine}}));
    }
    return infos;
  };
  // The accumulation level needed to claim is stated for the global rewards; the country rewards
  // carry no such text.
  return {.GlobalRankRewardTitle = texts_->GetTextByKey("CountryFourKingdomsRankingRewardsTitle"),
          .GlobalRankRewardClaimCondition = texts_->GetTextByKey(
              "CountryEventAccumulatedRewardsInfo_1", define_->GetNationalRankingRewardRequiredAccumulationLv()),
          .GlobalRewards_ = rows(define_->GetNationalRankRewards()),
          .CountryRankRewardTitle = texts_->GetTextByKey("CountryDomesticRankingRewardsTitle"),
          .CountryRewards_ = rows(define_->GetDomesticRankRewards())};
}

void CountryEventRankingRewardListPresenter::OpenPanel() {
  // Built in full before the view is shown; unlike the boards, this panel gets all its rows at
  // once instead of asking by index.
  const CountryEventRankingRewardListViewData data = builder_->Build();
  CountryEventRankingRewardListView& view = view_->View();
  view.Show();
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.SetData(data, *awards_);
}

void CountryEventRankingRewardListPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

}  // namespace zandrel
