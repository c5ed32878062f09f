// The country event, in which each player joins one of four countries and scores for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"
#include "net/protocols/common/store_slots.h"

namespace zandrel {

// What the players of a season are ranked by.
enum class CountryEventRankType {
  // The values are written out, so a ranking inserted between two others doesn't silently renumber
  // the ones after it.
  TotalATK = 0,
  TotalDamage = 1,
  TotalShield = 2,
  SkillCount = 3,
  AllWinCount = 4,
  BattleWin = 5,
  HighestATK = 6,
  SwitchPokerCount = 7,
  SpeedWin = 8,
  HPRate = 9,
  Clutch = 10,
  PokerClass = 11,
};
// The names repeat the enumerators above one for one; a new ranking has to be added in both
// places, or it has no name here.
ENUM_NAMES(CountryEventRankType, TotalATK, TotalDamage, TotalShield, SkillCount, AllWinCount, BattleWin, HighestATK,
           SwitchPokerCount, SpeedWin, HPRate, Clutch, PokerClass)

struct CountryEventRankReward {
  // One entry covers a span of ranks, so finding a player's award means testing the rank against
  // both ends rather than looking for an equal number.
  int FirstRank = 0;
  int LastRank = 0;
  // The type is qualified because the field bears the same name: inside this struct a plain
  // AwardDefine means the field once it is declared.
  zandrel::AwardDefine AwardDefine;
  RECORD(FirstRank, LastRank, AwardDefine)
};

struct CountryEventAccumulationReward {
  int Lv = 0;
  // A threshold on the player's score. It is a signed int while the scores below are uint64_t, so
  // a comparison converts it to unsigned.
  int RequiredScore = 0;
  zandrel::AwardDefine AwardDefine;
  RECORD(Lv, RequiredScore, AwardDefine)
};

// Four countries and one wish: Random is a choice a player may send when joining, not a fifth
// country to score for. It stands last, so the real countries keep the values 0 to 3.
enum class CountryEventCountryID { Zeus, East, Arthur, Odin, Random };
ENUM_NAMES(CountryEventCountryID, Zeus, East, Arthur, Odin, Random)

struct CountryEventPlayerRankInfo {
  int Rank = 0;
  std::string PlayerTag;
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;
  int AvatarID = 0;
  std::string Name;
  // Unsigned, so the difference of two scores must be taken from the larger one: 3 - 5 would wrap
  // to a huge number instead of giving -2.
  uint64_t Score = 0;
  int RankPoint = 0;
  RECORD(Rank, PlayerTag, CountryID, AvatarID, Name, Score, RankPoint)
};

// A country's own standing, with no player in it; the players' standings use
// CountryEventPlayerRankInfo.
struct CountryEventCountryPoint {
  int Rank = 0;
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;
  int Points = 0;
  RECORD(Rank, CountryID, Points)
};

using GetCountryEventDefinePackage = PlayerRequest;
struct GetCountryEventDefineResultPackage {
  // The plain type name works here because no field of this struct is called AwardDefine.
  AwardDefine SelectedRandomCountryRewards;
  CountryEventRankType RankType = CountryEventRankType::TotalATK;
  std::string RankTypeArg;
  int64_t SeasonID = 0;
  // The season's three times travel as text and have to be parsed before they can be compared with
  // a clock.
  std::string StartTime;
  std::string ForcedAssignmentTime;
  std::string EndTime;
  std::vector<CountryEventRankReward> NationalRankRewards;
  std::vector<CountryEventRankReward> DomesticRankRewards;
  std::vector<CountryEventAccumulationReward> AccumulationRewards;
  // The previous season's standings come with the definition, in the same record types that
  // GetCountryEventRankingResult uses for its boards, so one piece of display code can serve both.
  std::vector<CountryEventPlayerRankInfo> LastSeasonPlayerRankingResult;
  std::vector<CountryEventCountryPoint> LastSeasonCountryPoints;
  int RefreshRankingBoardCoolingSeconds = 0;
  int EventEndCalculateResultSeconds = 0;
  int LastSeasonRankingDisplayCount = 0;
  int NationalRankingDisplayCount = 0;
  int DomesticRankingDisplayCount = 0;
  int CanClaimNationalRankRewardsLv = 0;
  // The macro sees nothing but the names it is given, so a field added above has to be added to
  // this list too. All 18 are named at present.
  RECORD(SelectedRandomCountryRewards, RankType, RankTypeArg, SeasonID, StartTime, ForcedAssignmentTime, EndTime,
         NationalRankRewards, DomesticRankRewards, AccumulationRewards, LastSeasonPlayerRankingResult,
         LastSeasonCountryPoints, RefreshRankingBoardCoolingSeconds, EventEndCalculateResultSeconds,
         LastSeasonRankingDisplayCount, NationalRankingDisplayCount, DomesticRankingDisplayCount,
         CanClaimNationalRankRewardsLv)
};
using GetCountryEventDefineCommand =
    Command<"GetCountryEventDefine", Server::App, GetCountryEventDefinePackage, GetCountryEventDefineResultPackage>;

using GetCountryEventStatePackage = PlayerRequest;
struct GetCountryEventStateResultPackage {
  // Read this before CountryID. The country defaults to Zeus, which is also a real choice, so
  // false with Zeus means no country yet, while true with Zeus means the player joined Zeus.
  bool SelectedCountry = false;
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;
  uint64_t Score = 0;
  RECORD(SelectedCountry, CountryID, Score)
};
using GetCountryEventStateCommand =
    Command<"GetCountryEventState", Server::App, GetCountryEventStatePackage, GetCountryEventStateResultPackage>;

// A caller that leaves CountryID unset asks for Zeus, not for Random.
struct SelectCountryPackage {
  std::string PlayerID;
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;  // Random lets the event choose
  RECORD(PlayerID, CountryID)
};
struct SelectCountryResult {
  // These are values of Result in the answer below, whose default is 0. The named codes begin at
  // 2, so a handler should not assume that 1 is among them.
  static constexpr int kFreeChoiceOver = 2;
  static constexpr int kAlreadyJoined = 3;
  static constexpr int kNoSuchCountry = 4;
};
struct SelectCountryResultPackage {
  int Result = 0;
  // After a request with Random, this is where the caller learns which country was chosen; the
  // request's own value doesn't tell.
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;
  std::vector<PurchasePackDefine> SelectRewards;
  RECORD(Result, CountryID, SelectRewards)
};
using SelectCountryCommand = Command<"SelectCountry", Server::App, SelectCountryPackage, SelectCountryResultPackage>;

using GetCountryEventRankingResultPackage = PlayerRequest;
// The doubled word follows from the naming pattern: the command's name already ends in Result, and
// the suffix ResultPackage is added to it.
struct GetCountryEventRankingResultResultPackage {
  int NationalRank = 0;
  int DomesticRank = 0;
  uint64_t Score = 0;
  int RankPoint = 0;
  std::vector<CountryEventCountryPoint> CountryPoints;
  std::vector<CountryEventPlayerRankInfo> NationalTopPlayers;
  std::vector<CountryEventPlayerRankInfo> DomesticTopPlayers;
  RECORD(NationalRank, DomesticRank, Score, RankPoint, CountryPoints, NationalTopPlayers, DomesticTopPlayers)
};
using GetCountryEventRankingResultCommand =
    Command<"GetCountryEventRankingResult", Server::App, GetCountryEventRankingResultPackage,
            GetCountryEventRankingResultResultPackage>;

using GetPlayerLastSeasonRankingResultPackage = PlayerRequest;
struct GetPlayerLastSeasonRankingResultResult {
  // With this code there is no past season to show, and the other fields of the answer should not
  // be read: left at their defaults they would look like a Zeus player with rank 0.
  static constexpr int kNoLastSeason = 1;
};
struct GetPlayerLastSeasonRankingResultResultPackage {
  int Result = 0;
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;
  int NationalRankPoint = 0;
  int RankPoint = 0;
  int NationalRank = 0;
  int DomesticRank = 0;
  uint64_t Score = 0;
  RECORD(Result, CountryID, NationalRankPoint, RankPoint, NationalRank, DomesticRank, Score)
};
using GetPlayerLastSeasonRankingResultCommand =
    Command<"GetPlayerLastSeasonRankingResult", Server::App, GetPlayerLastSeasonRankingResultPackage,
            GetPlayerLastSeasonRankingResultResultPackage>;

// The `Result` of "HasCountryEventPendingReward" and "ClaimCountryEventPendingReward".
struct CountryEventPendingRewardResult {
  // The same number as kNoLastSeason, so a code has a meaning only together with the command that
  // returned it.
  static constexpr int kNothingPending = 1;
};
using HasCountryEventPendingRewardPackage = PlayerRequest;
// The awards are kept in three lists by where they come from, while the claim request is a plain
// PlayerRequest with no field added to pick one of them.
struct HasCountryEventPendingRewardResultPackage {
  int Result = 0;
  std::vector<AwardDefine> NationalRankRewards;
  std::vector<AwardDefine> DomesticRankRewards;
  std::vector<AwardDefine> AccumulationRewards;
  CountryEventCountryID CountryID = CountryEventCountryID::Zeus;
  int RankPoint = 0;
  int NationalRank = 0;
  int DomesticRank = 0;
  uint64_t Score = 0;
  RECORD(Result, NationalRankRewards, DomesticRankRewards, AccumulationRewards, CountryID, RankPoint, NationalRank,
         DomesticRank, Score)
};
using HasCountryEventPendingRewardCommand =
    Command<"HasCountryEventPendingReward", Server::App, HasCountryEventPendingRewardPackage,
            HasCountryEventPendingRewardResultPackage>;

using ClaimCountryEventPendingRewardPackage = PlayerRequest;
using ClaimCountryEventPendingRewardResultPackage = AwardsAnswer;
using ClaimCountryEventPendingRewardCommand =
    Command<"ClaimCountryEventPendingReward", Server::App, ClaimCountryEventPendingRewardPackage,
            ClaimCountryEventPendingRewardResultPackage>;

using GetCountryEventStoreDefinePackage = PlayerRequest;
using GetCountryEventStoreDefineResultPackage = StoreSlotsAnswer;
using GetCountryEventStoreDefineCommand =
    Command<"GetCountryEventStoreDefine", Server::App, GetCountryEventStoreDefinePackage,
            GetCountryEventStoreDefineResultPackage>;

using GetCountryEventStoreStatePackage = PlayerRequest;
using GetCountryEventStoreStateResultPackage = StoreStateAnswer;
using GetCountryEventStoreStateCommand =
    Command<"GetCountryEventStoreState", Server::App, GetCountryEventStoreStatePackage,
            GetCountryEventStoreStateResultPackage>;

using PurchaseCountryEventStoreItemPackage = SlotRequest;
using PurchaseCountryEventStoreItemResultPackage = AwardsAnswer;
using PurchaseCountryEventStoreItemCommand =
    Command<"PurchaseCountryEventStoreItem", Server::App, PurchaseCountryEventStoreItemPackage,
            PurchaseCountryEventStoreItemResultPackage>;

}  // namespace zandrel
