// The country event: a season a week, from Monday 00:00 of the server's zone. Until Thursday any of the four countries
// can be joined, afterwards only a random one, which pays diamonds. Battles score for the player by the season's
// criterion until the season's end; two hours later the results are final, the season is ranked over every account
// that joined and a standing crowd of computer players in each country, and each account that took part finds its
// season reward pending.
//
//   server country score N        the player's score in this season
//   server country join Odin      the player joins a country, as SelectCountry would
//   server country crowd N        computer players in each country (40 unless told)
//   server country rival NAME COUNTRY SCORE   another account of that name, in that country with that score
//   server country lag            the define answers the season before, whose results are long final
//   server country top N          the four-country board's length (100 unless told)
//   server country hollow         the next pending-reward answer is an empty record, which reads as a reward waiting
#include "devserver/modes/country_event.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "devserver/app/accounts.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/modes/country_event.h"

namespace zandrel::devserver {
namespace {

// Requests drive the event: most handlers first settle finished seasons, then read or change state
// kept on the account and the realm, and no timer is registered here. The season in force is
// worked out from the clock, and rankings are rebuilt from stored entries plus a computed crowd
// whenever they are needed. Finished battles add to an account's entry; settling turns entries
// into a stored result with a waiting reward, which a claim then pays. Settling must come before a
// handler starts a fresh entry, because an account holds just one and its old score would vanish
// unranked.
constexpr int kCountries = 4;
constexpr int kSeasonDays = 7;
constexpr int kFreeChoiceDays = 3;
// Taken off the end of the week rather than added to it: the season ends Sunday 22:00 and the next
// one starts at Monday 00:00.
constexpr int kCalculateResultSeconds = 2 * 60 * 60;
constexpr int kCoolingSeconds = 90;
constexpr int kNationalTop = 100;
constexpr int kDomesticTop = 50;
constexpr int kLastSeasonTop = 50;
// Used as a modulus, so a computer player ends the season with at most 29,999.
constexpr int kMostComputerScore = 30'000;
constexpr int kScorePerRankPoint = 100;
constexpr int kWinScore = 300;
// Besides being the score of a battle that was not won, this is the factor per skill used and per
// round saved in CountryBattleScore.
constexpr int kOtherScore = 100;
constexpr int kRandomCountryDiamonds = 50;
constexpr int kDefaultCrowd = 40;

// Season 1 starts here and every season number is counted from this day. Stored entries and
// results hold such numbers, so moving the date would make them mean other weeks.
const DateTime kFirstSeason(2023, 1, 2);  // A Monday.

// Sixteen first halves and ten second halves make 160 names, so computer players can share a name;
// the PlayerTag is what tells them apart.
const std::vector<std::string> kFirstHalves = {"Ast", "Bel", "Cas", "Dar", "Eld", "Fay", "Gwi", "Hal",
                                               "Isk", "Jor", "Kai", "Lor", "Mae", "Nor", "Osk", "Pel"};
const std::vector<std::string> kSecondHalves = {"wyn", "ric", "dor", "ana", "mund", "sa", "thor", "ira", "ven", "ela"};

// One player's season, kept until the next season that the player plays in.
struct CountryEntry {
  // Zero means that no season was ever entered, as seasons count from 1.
  int64_t SeasonID = 0;
  bool Chosen = false;
  // Means something only while Chosen is true; before that it is merely the default.
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;
  uint64_t Score = 0;
  RECORD(SeasonID, Chosen, CountryID, Score)
};

// The last settled season's result for the account, and its reward until claimed.
struct CountryResult {
  int64_t SeasonID = 0;
  // The one mark of an unpaid reward. A claim clears it and leaves Reward filled, so Reward must
  // not be read without checking it.
  bool RewardWaiting = false;
  HasCountryEventPendingRewardResultPackage Reward;
  // Outlives the claim, so the result can still be shown after the reward is paid.
  GetPlayerLastSeasonRankingResultResultPackage LastSeason;
  RECORD(SeasonID, RewardWaiting, Reward, LastSeason)
};

struct CountrySettlement {
  // The newest season settled so far, 0 before the first. Settle skips this season and all before
  // it, which keeps a season from being rewarded twice.
  int64_t SettledSeasonID = 0;
  std::vector<CountryEventPlayerRankInfo> LastSeasonTop;
  std::vector<CountryEventCountryPoint> LastSeasonPoints;
  RECORD(SettledSeasonID, LastSeasonTop, LastSeasonPoints)
};

struct CountryCrowd {
  // Read each time entrants are listed, so a season is settled with the crowd size set at that
  // moment, not the one it was played with.
  int PerCountry = kDefaultCrowd;
  bool Lags = false;  // A server whose define is a season behind its clock.
  // Shortens or lengthens only the board in the ranking answer; the define goes on announcing the
  // constant of the same name.
  int NationalTop = kNationalTop;
  bool HollowPending = false;
  RECORD(PerCountry, Lags, NationalTop, HollowPending)
};

// Scatters neighbouring inputs into unrelated values, so that computer players whose seeds differ
// by 1 do not get similar scores or names. The unsigned arithmetic wraps on overflow, which is
// defined and intended.
uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// Walks through the criteria in enum order, one a season, and starts again after PokerClass:
// season 1 gets value 0, season 2 value 1. Needs an id of at least 1, which CountrySeasonAt
// ensures.
CountryEventRankType RankTypeOf(int64_t seasonId) {
  return static_cast<CountryEventRankType>((seasonId - 1) % (static_cast<int>(CountryEventRankType::PokerClass) + 1));
}

AwardDefine Award(CommonAwardType type, int number) {
  return {.AwardType = static_cast<int>(type), .AwardNumber = number};
}

// Builds the season's whole definition afresh. SettleSeason takes its reward tables from here too,
// so what players are shown and what they are paid cannot drift apart.
GetCountryEventDefineResultPackage DefineOf(Realm& realm, const CountrySeason& season) {
  GetCountryEventDefineResultPackage define{
      .SelectedRandomCountryRewards = Award(CommonAwardType::Diamond, kRandomCountryDiamonds),
      .RankType = RankTypeOf(season.Id),
      .RankTypeArg = RankTypeOf(season.Id) == CountryEventRankType::PokerClass ? "flush" : "",
      .SeasonID = season.Id,
      .StartTime = TimeText(season.Start),
      .ForcedAssignmentTime = TimeText(season.ForcedAssignment),
      .EndTime = TimeText(season.End),
      .RefreshRankingBoardCoolingSeconds = kCoolingSeconds,
      .EventEndCalculateResultSeconds = kCalculateResultSeconds,
      .LastSeasonRankingDisplayCount = kLastSeasonTop,
      .NationalRankingDisplayCount = kNationalTop,
      .DomesticRankingDisplayCount = kDomesticTop,
      .CanClaimNationalRankRewardsLv = 2};
  // First and last rank of each band, both included. The diamonds below are matched by position,
  // so the two lists must keep the same length and order.
  const std::vector<std::pair<int, int>> nationalBands = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 50}, {51, 100}};
  const std::vector<int> nationalDiamonds = {500, 300, 200, 120, 60, 30};
  for (int band = 0; band < Count(nationalBands); ++band) {
    define.NationalRankRewards.push_back({nationalBands[band].first, nationalBands[band].second,
                                          Award(CommonAwardType::Diamond, nationalDiamonds[band])});
  }
  const std::vector<std::pair<int, int>> domesticBands = {{1, 1}, {2, 3}, {4, 20}, {21, 50}};
  const std::vector<int> domesticCoins = {800, 500, 250, 100};
  for (int band = 0; band < Count(domesticBands); ++band) {
    define.DomesticRankRewards.push_back({domesticBands[band].first, domesticBands[band].second,
                                          Award(CommonAwardType::CountryEventCoin, domesticCoins[band])});
  }
  // Sent out of order: the client sorts them by level.
  const std::vector<int> required = {10'000, 500, 6'000, 1'500, 3'000};
  // Paired by position with the required scores: level 5 needs 10,000 and level 1 needs 500.
  const std::vector<int> levels = {5, 1, 4, 2, 3};
  for (int index = 0; index < Count(levels); ++index) {
    // Even levels pay diamonds and odd ones credits: level 4 gives 80 diamonds, level 5 gives
    // 5,000 credits.
    define.AccumulationRewards.push_back({levels[index], required[index],
                                          levels[index] % 2 == 0
                                              ? Award(CommonAwardType::Diamond, 20 * levels[index])
                                              : Award(CommonAwardType::Credit, 1000 * levels[index])});
  }
  const CountrySettlement& settled = realm.State<CountrySettlement>();
  // Attached only if the stored boards belong to the season just before the one asked for. With
  // the lagging define they belong to the asked season itself, so both lists stay empty.
  if (settled.SettledSeasonID == season.Id - 1) {
    define.LastSeasonPlayerRankingResult = settled.LastSeasonTop;
    define.LastSeasonCountryPoints = settled.LastSeasonPoints;
  }
  return define;
}

// The share of the season that has passed, from 0 to 1. It stays at 1 through the calculation
// hours, so computer scores stand still once the season has ended.
float Progress(const CountrySeason& season, DateTime now) {
  if (now >= season.End) return 1;
  if (now <= season.Start) return 0;
  return static_cast<float>((now - season.Start).TotalSeconds() / (season.End - season.Start).TotalSeconds());
}

// Whole hundreds only, so a score of 1,299 gives 12 points. The cap is applied while the value is
// still 64 bits wide, before the cast to int could lose part of it.
int RankPointOf(uint64_t score) {
  return static_cast<int>(std::min<uint64_t>(score / kScorePerRankPoint, std::numeric_limits<int>::max()));
}

// Every entrant of a season, computers first, then the accounts, oldest first; ranked later.
std::vector<CountryEventPlayerRankInfo> Entrants(Realm& realm, const CountrySeason& season, DateTime now) {
  std::vector<CountryEventPlayerRankInfo> entrants;
  const int crowd = realm.State<CountryCrowd>().PerCountry;
  const float progress = Progress(season, now);
  for (int country = 0; country < kCountries; ++country) {
    for (int index = 0; index < crowd; ++index) {
      // The seed depends only on season, country and index, so a computer player keeps the same
      // name, avatar and final score in each call without being stored. Season 3, country 1, index
      // 5 mixes 3,010,021.
      const uint64_t seed = Mix(static_cast<uint64_t>(season.Id) * 1'000'003 + country * 10'007 + index);
      // The final score is fixed by the seed and revealed in step with the season: a final 20,000
      // shows as 10,000 at half time.
      const auto score = static_cast<uint64_t>(static_cast<float>(seed % kMostComputerScore) * progress);
      const int heroId = At(kStartingHeroes, static_cast<int>(seed % kStartingHeroes.size()));
      entrants.push_back({.PlayerTag = Format("CE{0}-{1}", country, index),
                          .CountryID = static_cast<CountryEventCountryID>(country),
                          .AvatarID = HeroSkinIDConverter::GetDefaultAvatarID(heroId),
                          .Name = At(kFirstHalves, static_cast<int>((seed >> 8) % kFirstHalves.size())) +
                                  At(kSecondHalves, static_cast<int>((seed >> 16) % kSecondHalves.size())),
                          .Score = score,
                          .RankPoint = RankPointOf(score)});
    }
  }
  for (Account* account : realm.Accounts()) {
    const CountryEntry& entry = account->State<CountryEntry>();
    // An entry left from another season, or one opened merely by looking at the event, does not
    // count as taking part.
    if (entry.SeasonID != season.Id || !entry.Chosen) continue;
    const Profile& profile = account->State<Profile>();
    entrants.push_back({.PlayerTag = account->Tag(),
                        .CountryID = entry.CountryID,
                        .AvatarID = HeroSkinIDConverter::GetHeroAvatarID(
                            profile.AvatarID, account->State<HeroCollection>().EquippedSkins),
                        .Name = profile.Name,
                        .Score = entry.Score,
                        .RankPoint = RankPointOf(entry.Score)});
  }
  return entrants;
}

// Highest score first; equal scores keep their order.
std::vector<CountryEventPlayerRankInfo> Ranked(std::vector<CountryEventPlayerRankInfo> players) {
  // The sort must be stable: Entrants lists computers first, so at equal scores a computer player
  // stands above an account, and an older account above a newer one, the same way on each call.
  std::ranges::stable_sort(players, std::ranges::greater(), &CountryEventPlayerRankInfo::Score);
  // Ranks run 1, 2, 3 without sharing, even between equal scores.
  for (int index = 0; index < Count(players); ++index) players[index].Rank = index + 1;
  return players;
}

// Expects a list that is already ranked, and numbers one country's players anew: national ranks 2,
// 5 and 9 become 1, 2 and 3. The copies are changed, not the national list.
std::vector<CountryEventPlayerRankInfo> DomesticOf(const std::vector<CountryEventPlayerRankInfo>& national,
                                                   CountryEventCountryID country) {
  std::vector<CountryEventPlayerRankInfo> domestic;
  for (const CountryEventPlayerRankInfo& player : national) {
    if (player.CountryID == country) domestic.push_back(player);
  }
  return Ranked(std::move(domestic));
}

// The sum of the members' rank points; equal sums share a rank. In country order, as the client sorts them itself.
std::vector<CountryEventCountryPoint> CountryPointsOf(const std::vector<CountryEventPlayerRankInfo>& players) {
  std::vector<CountryEventCountryPoint> points;
  for (int country = 0; country < kCountries; ++country) {
    // Summed in 64 bits and capped afterwards, since many capped rank points could overflow an
    // int. Each player's points are rounded down first, so two scores of 199 give 2 points, not 3.
    int64_t sum = 0;
    for (const CountryEventPlayerRankInfo& player : players) {
      if (static_cast<int>(player.CountryID) == country) sum += player.RankPoint;
    }
    points.push_back({.CountryID = static_cast<CountryEventCountryID>(country),
                      .Points = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()))});
  }
  for (CountryEventCountryPoint& point : points) {
    // One more than the number of countries with more points: 50, 40, 40 and 10 points give ranks
    // 1, 2, 2 and 4.
    point.Rank = 1 + static_cast<int>(std::ranges::count_if(
                         points, [&](const CountryEventCountryPoint& other) { return other.Points > point.Points; }));
  }
  return points;
}

// Reads the stored Rank rather than the position, so the list must have been through Ranked. A tag
// that is not in it gives 0.
int RankOf(const std::vector<CountryEventPlayerRankInfo>& players, const std::string& tag) {
  const CountryEventPlayerRankInfo* self = FindBy(players, &CountryEventPlayerRankInfo::PlayerTag, tag);
  return self ? self->Rank : 0;
}

// Cuts a copy, so the caller can still look up ranks beyond the cut in its own list.
std::vector<CountryEventPlayerRankInfo> Top(std::vector<CountryEventPlayerRankInfo> players, int count) {
  if (Count(players) > count) players.resize(count);
  return players;
}

// Both ends of a band count: national rank 7 falls in 4 to 10 and earns 120 diamonds. Rank 0, or a
// rank below the last band, earns nothing.
std::vector<AwardDefine> BandAward(const std::vector<CountryEventRankReward>& bands, int rank) {
  for (const CountryEventRankReward& band : bands) {
    if (rank >= band.FirstRank && rank <= band.LastRank) return {band.AwardDefine};
  }
  return {};
}

// Ranks the season as it ended and leaves each of its players a pending reward.
void SettleSeason(Realm& realm, const CountrySeason& season) {
  const GetCountryEventDefineResultPackage define = DefineOf(realm, season);
  // Ranked as of the season's end, whenever this runs, so the computers have their full scores.
  const std::vector<CountryEventPlayerRankInfo> national = Ranked(Entrants(realm, season, season.End));
  const std::vector<CountryEventCountryPoint> points = CountryPointsOf(national);
  for (Account* account : realm.Accounts()) {
    const CountryEntry& entry = account->State<CountryEntry>();
    if (entry.SeasonID != season.Id || !entry.Chosen) continue;
    const int nationalRank = RankOf(national, account->Tag());
    const int domesticRank = RankOf(DomesticOf(national, entry.CountryID), account->Tag());
    const CountryEventCountryPoint& countryPoint = At(points, static_cast<int>(entry.CountryID));
    HasCountryEventPendingRewardResultPackage reward{.CountryID = entry.CountryID,
                                                     .RankPoint = countryPoint.Points,
                                                     .NationalRank = nationalRank,
                                                     .DomesticRank = domesticRank,
                                                     .Score = entry.Score};
    int level = 0;
    // Each milestone reached is paid, not just the highest. The list is not in level order, hence
    // the running maximum: a score of 3,200 collects levels 1, 2 and 3 and ends with level 3.
    for (const CountryEventAccumulationReward& milestone : define.AccumulationRewards) {
      if (entry.Score >= static_cast<uint64_t>(milestone.RequiredScore)) {
        level = std::max(level, milestone.Lv);
        reward.AccumulationRewards.push_back(milestone.AwardDefine);
      }
    }
    // A national rank alone is not enough: level 2, a score of 1,500, must be reached as well. The
    // domestic reward has no such condition.
    if (level >= define.CanClaimNationalRankRewardsLv) {
      reward.NationalRankRewards = BandAward(define.NationalRankRewards, nationalRank);
    }
    reward.DomesticRankRewards = BandAward(define.DomesticRankRewards, domesticRank);
    // A reward of an earlier season that was never claimed is paid with this one.
    const CountryResult& earlier = account->State<CountryResult>();
    // Only the award lists are carried over, older ones in front; ranks, points and score in the
    // answer are those of the newer season.
    if (earlier.RewardWaiting) {
      const auto prepend = [](std::vector<AwardDefine>& list, const std::vector<AwardDefine>& before) {
        list.insert(list.begin(), before.begin(), before.end());
      };
      prepend(reward.NationalRankRewards, earlier.Reward.NationalRankRewards);
      prepend(reward.DomesticRankRewards, earlier.Reward.DomesticRankRewards);
      prepend(reward.AccumulationRewards, earlier.Reward.AccumulationRewards);
    }
    // Overwrites the very record that the earlier reward was read from, so the merge above has to
    // be finished by now.
    account->State<CountryResult>() = {.SeasonID = season.Id,
                                       .RewardWaiting = true,
                                       .Reward = reward,
                                       .LastSeason = {.CountryID = entry.CountryID,
                                                      .NationalRankPoint = countryPoint.Points,
                                                      .RankPoint = RankPointOf(entry.Score),
                                                      .NationalRank = nationalRank,
                                                      .DomesticRank = domesticRank,
                                                      .Score = entry.Score}};
  }
  CountrySettlement& settled = realm.State<CountrySettlement>();
  settled = {.SettledSeasonID = season.Id, .LastSeasonTop = Top(national, kLastSeasonTop), .LastSeasonPoints = points};
}

// Every season whose results are final and that no call has settled yet, oldest first.
CountrySeason Settle(Realm& realm) {
  const CountrySeason current = CountrySeasonAt(realm.Now());
  CountrySettlement& settled = realm.State<CountrySettlement>();
  std::vector<int64_t> due;
  for (Account* account : realm.Accounts()) {
    const int64_t id = account->State<CountryEntry>().SeasonID;
    // A season is final as soon as the next one runs, because the calculation hours still belong
    // to the old one. A fresh account's 0 is never due.
    if (id > settled.SettledSeasonID && id < current.Id) due.push_back(id);
  }
  // The season just before is settled even if no account entered it, so that its boards of
  // computer players exist. In season 1 nothing is due.
  if (settled.SettledSeasonID < current.Id - 1) due.push_back(current.Id - 1);
  // Several accounts can name the same season, and unique drops only neighbours, so the sort comes
  // first. The order also makes the newest season the last to write the shared boards.
  std::ranges::sort(due);
  const auto [first, last] = std::ranges::unique(due);
  due.erase(first, last);
  for (const int64_t id : due) {
    // Turns the number back into a date inside that season: season 5 starts 28 days after the
    // first, on 30 January 2023.
    const DateTime start = kFirstSeason.AddDays(static_cast<double>((id - 1) * kSeasonDays));
    SettleSeason(realm, CountrySeasonAt(start));
  }
  return current;
}

// Gives the stored entry itself, so callers' changes last. An entry of another season is wiped
// here, country and score included, so Settle must have run before.
CountryEntry& EntryNow(Account& account, const CountrySeason& season) {
  CountryEntry& entry = account.State<CountryEntry>();
  if (entry.SeasonID != season.Id) entry = {.SeasonID = season.Id};
  return entry;
}

GetCountryEventDefineResultPackage GetDefine(Account& account) {
  Realm& realm = account.GetRealm();
  const CountrySeason season = Settle(realm);
  if (!realm.State<CountryCrowd>().Lags) return DefineOf(realm, season);
  return DefineOf(realm, CountrySeasonAt(season.Start.AddDays(-kSeasonDays)));
}

GetCountryEventStateResultPackage GetState(Account& account) {
  // The inner call settles before EntryNow can wipe the old entry.
  const CountryEntry& entry = EntryNow(account, Settle(account.GetRealm()));
  return {.SelectedCountry = entry.Chosen, .CountryID = entry.CountryID, .Score = entry.Score};
}

// The country with the fewest accounts this season; ties are drawn.
CountryEventCountryID DrawCountry(Realm& realm, const CountrySeason& season) {
  // Counts accounts alone; the crowd is equal in every country and would not change the outcome.
  std::vector<int> members(kCountries, 0);
  for (Account* account : realm.Accounts()) {
    const CountryEntry& entry = account->State<CountryEntry>();
    if (entry.SeasonID == season.Id && entry.Chosen) ++members[static_cast<int>(entry.CountryID)];
  }
  const int fewest = std::ranges::min(members);
  std::vector<int> candidates;
  for (int country = 0; country < kCountries; ++country) {
    // With 2, 1, 1 and 3 members the second and third countries are drawn from; with no members at
    // all, all four are.
    if (members[country] == fewest) candidates.push_back(country);
  }
  return static_cast<CountryEventCountryID>(At(candidates, realm.Random(0, Count(candidates))));
}

SelectCountryResultPackage SelectCountry(Account& account, const SelectCountryPackage& request) {
  Realm& realm = account.GetRealm();
  const CountrySeason season = Settle(realm);
  CountryEntry& entry = EntryNow(account, season);
  // Checked before anything is granted, so the diamonds for a random country are paid once a
  // season at most.
  if (entry.Chosen) throw Refusal(SelectCountryResult::kAlreadyJoined);
  SelectCountryResultPackage answer{.CountryID = request.CountryID};
  // Tested first, so a random choice skips the date check and stays open after the free days. The
  // drawn country replaces Random in the answer and in the entry.
  if (request.CountryID == CountryEventCountryID::Random) {
    answer.CountryID = DrawCountry(realm, season);
    answer.SelectRewards = GrantAwards(account, {DefineOf(realm, season).SelectedRandomCountryRewards});
  } else if (static_cast<int>(request.CountryID) < 0 || static_cast<int>(request.CountryID) >= kCountries) {
    throw Refusal(SelectCountryResult::kNoSuchCountry);
  } else if (account.Now() >= season.ForcedAssignment) {
    throw Refusal(SelectCountryResult::kFreeChoiceOver);
  }
  // Reached only when no refusal was thrown, so a refused request leaves the player free to choose
  // again. The score is not reset.
  entry.Chosen = true;
  entry.CountryID = answer.CountryID;
  return answer;
}

GetCountryEventRankingResultResultPackage GetRanking(Account& account) {
  Realm& realm = account.GetRealm();
  const CountrySeason season = Settle(realm);
  const CountryEntry& entry = EntryNow(account, season);
  const std::vector<CountryEventPlayerRankInfo> national = Ranked(Entrants(realm, season, realm.Now()));
  GetCountryEventRankingResultResultPackage answer{
      .Score = entry.Score,
      .RankPoint = RankPointOf(entry.Score),
      .CountryPoints = CountryPointsOf(national),
      .NationalTopPlayers = Top(national, realm.State<CountryCrowd>().NationalTop)};
  // Without a country the player is in no list, so ranks and the domestic board keep their
  // defaults. Ranks come from the full lists, so a player below the board's end still gets one.
  if (entry.Chosen) {
    const std::vector<CountryEventPlayerRankInfo> domestic = DomesticOf(national, entry.CountryID);
    answer.NationalRank = RankOf(national, account.Tag());
    answer.DomesticRank = RankOf(domestic, account.Tag());
    answer.DomesticTopPlayers = Top(domestic, kDomesticTop);
  }
  return answer;
}

GetPlayerLastSeasonRankingResultResultPackage GetLastSeason(Account& account) {
  const CountrySeason season = Settle(account.GetRealm());
  const CountryResult& result = account.State<CountryResult>();
  // The check for 0 matters in season 1: the season before would be number 0, which a never-filled
  // result also carries.
  if (result.SeasonID != season.Id - 1 || result.SeasonID == 0)
    throw Refusal(GetPlayerLastSeasonRankingResultResult::kNoLastSeason);
  return result.LastSeason;
}

HasCountryEventPendingRewardResultPackage HasPendingReward(Account& account) {
  Settle(account.GetRealm());
  // Reads and clears the flag at once, so just one answer is empty. The real reward is untouched
  // and can still be claimed.
  if (std::exchange(account.GetRealm().State<CountryCrowd>().HollowPending, false)) return {};
  const CountryResult& result = account.State<CountryResult>();
  if (!result.RewardWaiting) throw Refusal(CountryEventPendingRewardResult::kNothingPending);
  return result.Reward;
}

// Pays once: a second claim, or one after a lost answer, finds nothing pending.
ClaimCountryEventPendingRewardResultPackage ClaimPendingReward(Account& account) {
  Settle(account.GetRealm());
  CountryResult& result = account.State<CountryResult>();
  if (!result.RewardWaiting) throw Refusal(CountryEventPendingRewardResult::kNothingPending);
  std::vector<AwardDefine> awards = result.Reward.NationalRankRewards;
  awards.insert(awards.end(), result.Reward.DomesticRankRewards.begin(), result.Reward.DomesticRankRewards.end());
  awards.insert(awards.end(), result.Reward.AccumulationRewards.begin(), result.Reward.AccumulationRewards.end());
  // Reward keeps its lists, but with the flag down neither a second claim nor the next settlement
  // pays them again.
  result.RewardWaiting = false;
  return {.Result = CallResult::kSuccess, .Awards = GrantAwards(account, awards)};
}

// Reduces a finished battle to the figures seasons score by, seen from the finishing player's
// side. Damage dealt is read from the opponent, whose index is 1 minus the player's.
CountryBattleMeasures MeasuresOf(const BattleFinished& finished) {
  const Battle& battle = finished.Battle;
  const Side& side = battle[finished.PlayerIndex];
  CountryBattleMeasures measures{.Won = finished.Award.BattleResult == static_cast<int>(BattleResultType::Win),
                                 .Rounds = battle.Round,
                                 .MaxRound = battle.Setup.MaxRound,
                                 .DamageDealt = battle[1 - finished.PlayerIndex].State.TotalDamage,
                                 .HP = side.State.CurrentHP,
                                 .MaxHP = side.State.MaxHP};
  // Damage is gathered per hero first, because the highest must compare heroes' totals: 900, 1,400
  // and 700 give a sum of 3,000 and a highest of 1,400.
  std::map<int, int64_t> damageByHero;
  for (const auto& [key, amount] : side.Deeds) {
    const auto& [heroId, deed] = key;
    if (deed == HeroAchievementType::Damage) damageByHero[heroId] += amount;
    if (deed == HeroAchievementType::Shield) measures.Shield += amount;
    if (deed == HeroAchievementType::SkillActiveTimes) measures.Skills += amount;
  }
  for (const auto& [heroId, damage] : damageByHero) {
    measures.HeroDamage += damage;
    measures.HighestHeroDamage = std::max(measures.HighestHeroDamage, damage);
  }
  return measures;
}

// Does not settle or open an entry: a battle by a player who has not joined this season leaves an
// older entry as it is, for Settle to rank. Battles finished in the calculation hours score
// nothing.
void ScoreBattle(Account& account, const BattleFinished& finished) {
  const CountrySeason season = CountrySeasonAt(account.Now());
  CountryEntry& entry = account.State<CountryEntry>();
  if (entry.SeasonID != season.Id || !entry.Chosen || account.Now() >= season.End) return;
  const uint64_t score = CountryBattleScore(static_cast<int>(RankTypeOf(season.Id)), MeasuresOf(finished));
  // Compares against the room left instead of adding first, since an unsigned sum would wrap round
  // to a small score.
  entry.Score = entry.Score > std::numeric_limits<uint64_t>::max() - score ? std::numeric_limits<uint64_t>::max()
                                                                           : entry.Score + score;
}

// server country score N | join COUNTRY | crowd N
void Script(Account& account, const Words& words) {
  Realm& realm = account.GetRealm();
  const std::string& what = At(words, 0);
  // Runs for every subcommand, so replacing an entry below cannot lose a season that is still to
  // be ranked.
  const CountrySeason season = Settle(realm);
  if (what == "score") {
    // Does not join a country. The score stays out of the rankings until the player joins, and is
    // kept then.
    EntryNow(account, season).Score = std::stoull(At(words, 1));
  } else if (what == "join") {
    CountryEntry& entry = EntryNow(account, season);
    // Skips the rules of SelectCountry: no date check, no diamonds, and a country already joined
    // is replaced.
    entry.Chosen = true;
    entry.CountryID = ParseEnum<CountryEventCountryID>(At(words, 1));
  } else if (what == "crowd") {
    realm.State<CountryCrowd>().PerCountry = ParseInt(At(words, 1));
  } else if (what == "rival") {
    // Held in a local so that the search result and the end it is compared with belong to the same
    // list.
    const std::vector<Account*> accounts = realm.Accounts();
    const auto named =
        std::ranges::find(accounts, At(words, 1), [](Account* other) { return other->State<Profile>().Name; });
    Account& rival = named != accounts.end() ? **named : realm.CreateAccount();
    rival.State<Profile>().Name = At(words, 1);
    rival.State<CountryEntry>() = {.SeasonID = season.Id,
                                   .Chosen = true,
                                   .CountryID = ParseEnum<CountryEventCountryID>(At(words, 2)),
                                   .Score = std::stoull(At(words, 3))};
  } else if (what == "top") {
    realm.State<CountryCrowd>().NationalTop = ParseInt(At(words, 1));
  } else if (what == "hollow") {
    realm.State<CountryCrowd>().HollowPending = true;
  } else if (what == "lag") {
    realm.State<CountryCrowd>().Lags = true;
  } else {
    throw std::invalid_argument(
        "server country score N | join COUNTRY | crowd N | rival NAME COUNTRY SCORE | lag | top N | hollow");
  }
}

const Feature kCountryEvent([](Routes& routes) {
  routes.On<GetCountryEventDefineCommand>(GetDefine);
  routes.On<GetCountryEventStateCommand>(GetState);
  routes.On<SelectCountryCommand>(SelectCountry);
  routes.On<GetCountryEventRankingResultCommand>(GetRanking);
  routes.On<GetPlayerLastSeasonRankingResultCommand>(GetLastSeason);
  routes.On<HasCountryEventPendingRewardCommand>(HasPendingReward);
  routes.On<ClaimCountryEventPendingRewardCommand>(ClaimPendingReward);
  routes.OnEvent<BattleFinished>(ScoreBattle);
  routes.ScriptCommand("country", Script);
});

}  // namespace

// A time on 18 January 2023 at 15:00 is 16 whole days in, so index 2 and season 3: start on the
// 16th, free choice until the 19th, end on the 22nd at 22:00, next season on the 23rd. Times
// before the first season count as season 1.
CountrySeason CountrySeasonAt(DateTime time) {
  const int64_t days = static_cast<int64_t>(std::floor((time - kFirstSeason).TotalDays()));
  const int64_t index = std::max<int64_t>(0, days / kSeasonDays);
  const DateTime start = kFirstSeason.AddDays(static_cast<double>(index * kSeasonDays));
  const DateTime next = start.AddDays(kSeasonDays);
  return {.Id = index + 1,
          .Start = start,
          .ForcedAssignment = start.AddDays(kFreeChoiceDays),
          .End = next.AddSeconds(-kCalculateResultSeconds),
          .CalculateResultEnd = next};
}

uint64_t CountryBattleScore(int rankType, const CountryBattleMeasures& battle) {
  // A negative measure must become 0 before the cast, or it would turn into an enormous unsigned
  // score.
  const auto positive = [](int64_t value) { return static_cast<uint64_t>(std::max<int64_t>(value, 0)); };
  const uint64_t winOrNot = battle.Won ? kWinScore : kOtherScore;
  switch (static_cast<CountryEventRankType>(rankType)) {
    case CountryEventRankType::TotalATK:
      return positive(battle.HeroDamage);
    case CountryEventRankType::TotalDamage:
      return positive(battle.DamageDealt);
    case CountryEventRankType::TotalShield:
      return positive(battle.Shield);
    case CountryEventRankType::SkillCount:
      return positive(battle.Skills) * kOtherScore;
    case CountryEventRankType::BattleWin:
      return battle.Won ? kWinScore : 0;
    case CountryEventRankType::HighestATK:
      return positive(battle.HighestHeroDamage);
    case CountryEventRankType::SpeedWin:  // The fewer rounds a win takes, the more it scores.
      // The added 1 lets a win in the last allowed round still score 100. With 15 rounds allowed,
      // a win in round 6 scores 1,000.
      return battle.Won ? positive(battle.MaxRound + 1 - battle.Rounds) * kOtherScore : 0;
    case CountryEventRankType::HPRate:  // The life kept by a win, in thousandths.
      // Widened before multiplying, as life times 1,000 can exceed an int, and guarded against
      // division by zero. A win with 1,200 of 4,800 left scores 250.
      return battle.Won && battle.MaxHP > 0 ? positive(int64_t{battle.HP} * 1000 / battle.MaxHP) : 0;
    default:
      // Unlike BattleWin, which gives a lost battle nothing, this still gives it 100.
      return winOrNot;
  }
}

// Only reads, so other events may ask without settling or opening an entry. It stays true through
// the calculation hours, until the next season starts.
bool IsInCountryEvent(Account& account) {
  const CountryEntry& entry = account.State<CountryEntry>();
  return entry.Chosen && entry.SeasonID == CountrySeasonAt(account.Now()).Id;
}

std::optional<CountryEventCountryID> JoinedCountry(Account& account) {
  // An empty answer keeps a player without a country apart from one in Zeus, the entry's default.
  if (!IsInCountryEvent(account)) return std::nullopt;
  return account.State<CountryEntry>().CountryID;
}

std::vector<CountryEventCountryPoint> CountryStandings(Realm& realm) {
  const DateTime now = realm.Now();
  // Left unranked, as sums do not depend on the players' order.
  return CountryPointsOf(Entrants(realm, CountrySeasonAt(now), now));
}

}  // namespace zandrel::devserver
