/*
 * Turns the country event's models into the data that the boards and the accumulated rewards draw.
 * The common builder makes the player's own record and the shared part of a row. The two board
 * builders add a country icon and rank points, or a hero's head, and send the own row and the
 * listed rows through the same code. A board's frame carries just the number of listed rows, and
 * each of those is built later by its index. No result is kept here, so each call reads the models
 * again.
 */
#include "modes/country/boards/board_builders.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {

namespace {

std::string CountryNameKey(CountryEventCountryID country) {
  // The cast goes by number, so both enums must give a country the same value, or it would get
  // another country's name.
  return "HeroCountry" + EnumName(static_cast<HeroCountry>(country));
}

}  // namespace

// Gives the player's own data the shape of a board entry, so that the own row can pass through the
// builders of the listed ones. The rank is left to the caller, because the player has one place
// among all countries and another within their own.
CountryEventPlayerRankInfo CountryEventCommonRankingBoardViewDataBuilder::BuildSelfRankInfo(int selfRank) const {
  return {.Rank = selfRank,
          .PlayerTag = account_->FriendInviteCode,
          .CountryID = state_->GetSelfSelectedCountry(),
          .AvatarID = lobbyHero_->GetCurrentAvatarId(),
          .Name = account_->Name,
          .Score = ranking_->GetSelfScore(),
          .RankPoint = ranking_->GetSelfRankPoints()};
}

CountryEventRankingBoardContentViewData CountryEventCommonRankingBoardViewDataBuilder::BuildCommonContentViewData(
    const CountryEventPlayerRankInfo& rankInfo) const {
  // A player is recognised by tag, not by name or place, so the own entry is marked inside the
  // list as well as in the row above it. A rank of 0 or less means no place: rank 0 leads to the
  // NotInRanking text, rank 1 to a medal.
  return {.IsSelf = rankInfo.PlayerTag == account_->FriendInviteCode,
          .Rank = rankInfo.Rank,
          .PlayerName = rankInfo.Name,
          .EventScoreTitle = texts_->GetTextByKey("CountryScore"),
          .EventScore = rankInfo.Score,
          .IsInRanking = rankInfo.Rank > 0,
          .NotInRanking = texts_->GetTextByKey("RankingNotOnTheListInfo")};
}

std::string CountryEventCommonRankingBoardViewDataBuilder::RefreshDataTime() const {
  // The setting is in seconds and the text takes minutes: 600 becomes 10.
  return texts_->GetTextByKey("CountryRankingsUpdate_1", define_->GetRefreshRankingBoardCoolingSec() / 60);
}

CountryEventGlobalRankingBoardViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildViewData() const {
  // The list's title names the display count from the season's definition, while OthersRankAmount
  // counts the entries that really came, so the list can be shorter than its title says.
  return {.CountryScores = BuildCountryScores(ranking_->GetCountryPoints()),
          .RefreshDataTime = common_->RefreshDataTime(),
          .SelfRankTitle = texts_->GetTextByKey("CountryMyRanking"),
          .SelfRank = BuildContentViewData(common_->BuildSelfRankInfo(ranking_->GetSelfNationalRank())),
          .OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetNationalRankingDisplayCount()),
          .OthersRankAmount = Count(ranking_->GetNationalTopPlayers())};
}

CountryEventGlobalRankingBoardContentViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildContentViewData(
    const CountryEventPlayerRankInfo& rankInfo) const {
  // Adds what only this board's rows carry: the player's country and the rank points, a number
  // apart from the event score in the common part.
  return {.CommonData = common_->BuildCommonContentViewData(rankInfo),
          .CountryIcon = icons_->GetCountryIcon(rankInfo.CountryID),
          .RankScore = rankInfo.RankPoint};
}

std::vector<CountryEventGlobalRankingBoardCountryScoreViewData>
CountryEventGlobalRankingBoardViewDataBuilder::BuildCountryScores(std::vector<CountryEventCountryPoint> points) const {
  // The view fills its slots by position, so this order is the one on the screen. Ranks 2, 1, 2
  // come out as 1, 2, 2, with the two equal ones in their incoming order. The points were taken by
  // value, so the caller's list is not reordered.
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

CountryEventCountryRankingBoardViewData CountryEventCountryRankingBoardViewDataBuilder::BuildViewData() const {
  // Takes the domestic rank, display count and players throughout; mixing in a national one would
  // put the own row at odds with the list below it.
  return {.RefreshDataTime = common_->RefreshDataTime(),
          .SelfRankTitle = texts_->GetTextByKey("CountryMyRanking"),
          .SelfRank = BuildContentViewData(common_->BuildSelfRankInfo(ranking_->GetSelfDomesticRank())),
          .OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetDomesticRankingDisplayCount()),
          .OthersRankAmount = Count(ranking_->GetDomesticTopPlayers())};
}

CountryEventCountryRankingBoardContentViewData CountryEventCountryRankingBoardViewDataBuilder::BuildContentViewData(
    CountryEventPlayerRankInfo rankInfo) const {
  // Needed for the own entry inside the list; the record from BuildSelfRankInfo already holds this
  // avatar. The change is made to a copy, so the ranking model keeps its entry.
  if (rankInfo.PlayerTag == account_->FriendInviteCode) rankInfo.AvatarID = lobbyHero_->GetCurrentAvatarId();
  return {.CommonData = common_->BuildCommonContentViewData(rankInfo),
          .AvatarIcon = RoundHeadIcon(skins_->GetHeroHeadIconByAvatarID(rankInfo.AvatarID))};
}

CountryEventAccumulatedRewardViewData CountryEventAccumulatedRewardViewDataBuilder::BuildViewData() const {
  const std::vector<CountryEventAccumulationReward>& levels = define_->GetAccumulationRewards();
  // ContentAmount counts the same levels that the progress is worked out over, so the bar's length
  // and its filled share speak of one set.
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
  // The index is the row's position; the number shown is the level's own Lv, so the two need not
  // match.
  const CountryEventAccumulationReward level = define_->GetAccumulationReward(index);
  // The score is unsigned, so a negative RequiredScore is raised to 0 before the cast; otherwise
  // -1 would turn into a huge number and the level would look out of reach. Reaching the target
  // exactly is enough: 500 of 500 is achieved.
  return {.Order = level.Lv,
          .IsAchieved = state_->GetScore() >= static_cast<uint64_t>(std::max(level.RequiredScore, 0)),
          .TargetScore = level.RequiredScore,
          .RewardCurrencyIcon = currencies_->GetCurrencyIcon(level.AwardDefine.Type()),
          .RewardCurrency = level.AwardDefine.AwardNumber};
}

}  // namespace zandrel
