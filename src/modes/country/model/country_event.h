// The country event's season: its define with the phases it names, the player's state in it, the pending season
// reward, the current rankings, the scheduler that watches the clock against the define, the accumulated bar's
// arithmetic, the seen-season file and the table of rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "net/protocol_model.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/modes/country_event.h"

namespace zandrel {

class GameDateTimeRegulator;

// The season's define, and the player's own result of the season before it.
class GetCountryEventDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Sorts the accumulation rewards by level, lowest first.
  void SetPackage(GetCountryEventDefineResultPackage package);
  bool HasPackage() const { return package_.has_value(); }
  const GetCountryEventDefineResultPackage& GetPackage() const;

  DateTime GetSeasonStartTime() const;
  DateTime GetSeasonEndTime() const;
  DateTime GetForcedAssignCountryTime() const;
  DateTime GetCalculateResultEndTime() const;
  // Without a define no phase has begun.
  bool IsSeasonStart(DateTime now) const { return HasPackage() && now >= GetSeasonStartTime(); }
  bool IsSeasonEnd(DateTime now) const { return HasPackage() && now >= GetSeasonEndTime(); }
  bool IsCalculateResultEnd(DateTime now) const { return HasPackage() && now >= GetCalculateResultEndTime(); }
  bool IsDefineExpired(DateTime now) const { return IsCalculateResultEnd(now); }
  bool CanSelectCountry(DateTime now) const { return HasPackage() && now < GetForcedAssignCountryTime(); }

  int GetRandomCountryDiamond() const { return GetPackage().SelectedRandomCountryRewards.AwardNumber; }
  CountryEventRankType GetRankType() const { return GetPackage().RankType; }
  const std::string& GetRankTypeArg() const { return GetPackage().RankTypeArg; }
  int64_t GetSeasonID() const { return GetPackage().SeasonID; }
  int GetRefreshRankingBoardCoolingSec() const { return GetPackage().RefreshRankingBoardCoolingSeconds; }
  int GetNationalRankingDisplayCount() const { return GetPackage().NationalRankingDisplayCount; }
  int GetDomesticRankingDisplayCount() const { return GetPackage().DomesticRankingDisplayCount; }
  int GetLastSeasonRankingDisplayCount() const { return GetPackage().LastSeasonRankingDisplayCount; }
  int GetNationalRankingRewardRequiredAccumulationLv() const { return GetPackage().CanClaimNationalRankRewardsLv; }

  const std::vector<CountryEventRankReward>& GetNationalRankRewards() const { return GetPackage().NationalRankRewards; }
  const std::vector<CountryEventRankReward>& GetDomesticRankRewards() const { return GetPackage().DomesticRankRewards; }
  const std::vector<CountryEventPlayerRankInfo>& GetLastSeasonRankingResult() const {
    return GetPackage().LastSeasonPlayerRankingResult;
  }
  const std::vector<CountryEventCountryPoint>& GetLastSeasonCountryPoints() const {
    return GetPackage().LastSeasonCountryPoints;
  }
  // An empty list is logged as a warning.
  const std::vector<CountryEventAccumulationReward>& GetAccumulationRewards() const;
  // Past the end: a warning, and an empty level.
  CountryEventAccumulationReward GetAccumulationReward(int index) const;
  // Past the end: an empty row.
  CountryEventPlayerRankInfo GetLastSeasonPlayerRankingResult(int index) const;

  void SetPlayerLastSeasonRankingResultPackage(GetPlayerLastSeasonRankingResultResultPackage package) {
    lastSeason_ = std::move(package);
  }
  const GetPlayerLastSeasonRankingResultResultPackage& GetSelfLastSeasonRankingResult() const { return lastSeason_; }

 private:
  std::optional<GetCountryEventDefineResultPackage> package_;
  GetPlayerLastSeasonRankingResultResultPackage lastSeason_{.Result = -1};
};

class GetCountryEventStateProtocolModel : public ProtocolModel<GetCountryEventStateResultPackage> {
 public:
  bool IsRegistered() const { return package_.SelectedCountry; }
  CountryEventCountryID GetSelfSelectedCountry() const { return package_.CountryID; }
  uint64_t GetScore() const { return package_.Score; }
};

// `Result` 0 is a reward waiting; nothing waits until the first answer.
class HasCountryEventPendingRewardProtocolModel : public ProtocolModel<HasCountryEventPendingRewardResultPackage> {
 public:
  static constexpr int kClaimed = 1;

  HasCountryEventPendingRewardProtocolModel() { package_.Result = kClaimed; }
  bool HasPendingReward() const { return package_.Result == CallResult::kSuccess; }
  // Until the next answer.
  void SetPendingRewardClaimed() { package_.Result = kClaimed; }
  const std::vector<AwardDefine>& GetNationalRankRewards() const { return package_.NationalRankRewards; }
  const std::vector<AwardDefine>& GetDomesticRankRewards() const { return package_.DomesticRankRewards; }
  const std::vector<AwardDefine>& GetAccumulationRewards() const { return package_.AccumulationRewards; }
  CountryEventCountryID GetLastSeasonCountryID() const { return package_.CountryID; }
  int GetLastSeasonRankPoint() const { return package_.RankPoint; }
  int GetLastSeasonNationalRank() const { return package_.NationalRank; }
  int GetLastSeasonDomesticRank() const { return package_.DomesticRank; }
  uint64_t GetLastSeasonScore() const { return package_.Score; }
  // The three lists one after another, as the claim pays them.
  std::vector<AwardDefine> GetAllRewards() const;
};

class GetCountryEventRankingResultProtocolModel : public ProtocolModel<GetCountryEventRankingResultResultPackage> {
 public:
  const std::vector<CountryEventCountryPoint>& GetCountryPoints() const { return package_.CountryPoints; }
  const std::vector<CountryEventPlayerRankInfo>& GetNationalTopPlayers() const { return package_.NationalTopPlayers; }
  const std::vector<CountryEventPlayerRankInfo>& GetDomesticTopPlayers() const { return package_.DomesticTopPlayers; }
  // Past the end: an empty row.
  CountryEventPlayerRankInfo GetNationalTopPlayer(int index) const;
  CountryEventPlayerRankInfo GetDomesticTopPlayer(int index) const;
  int GetSelfNationalRank() const { return package_.NationalRank; }
  int GetSelfDomesticRank() const { return package_.DomesticRank; }
  uint64_t GetSelfScore() const { return package_.Score; }
  int GetSelfRankPoints() const { return package_.RankPoint; }
};

// Watches the clock against the define: a check at once, then every 0.1 s while the event's screens are open and every
// 5 s while they are closed, until one of the three turning points is found. The owner restarts it after reacting.
class CountryEventScheduler {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kCheckCdSecWhenOpen = 0.1f;
  static constexpr float kCheckCdSecWhenClose = 5.0f;

  void Start(bool isOpening);
  void Stop() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnSeasonStart(Callback<> action) { onSeasonStartEvent_ = std::move(action); }
  void RegisterOnSeasonEnd(Callback<> action) { onSeasonEndEvent_ = std::move(action); }
  void RegisterOnCalculateResultEnd(Callback<> action) { onCalculateResultEndEvent_ = std::move(action); }

 private:
  void KeepCheckingSeasonEnd_();

  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GameDateTimeRegulator> clock_;
  EventInvoker eventInvoker_;
  bool isOpening_ = false;
  bool isSeasonStartBeforeCheck_ = false;
  bool isSeasonEndBeforeCheck_ = false;
  Callback<> onSeasonStartEvent_;
  Callback<> onSeasonEndEvent_;
  Callback<> onCalculateResultEndEvent_;
};

// The filled share of the accumulated bar, 0 to 1: each level owns an equal part, filled as the score runs from the
// level below's required score to its own. Single-precision, in this order, as the bar has always been drawn.
float CalculateCurrEventScoreProgress(const std::vector<CountryEventAccumulationReward>& levels, uint64_t score);

// Which season's result panel has been shown: the last one only.
class SeenCountryEventSeasonEndTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  struct SeenData {
    int64_t SeasonID = 0;
    RECORD(SeasonID)
  };

  bool HasSeen(int64_t seasonID) const;
  void RecordSeenSeasonID(int64_t seasonID) const;
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<std::vector<SeenData>> file_{"SeenCountryEventSeasonEnd.txt"};
};

// The paragraphs of the rules, in the language of the scene's start.
class LocalizationCountryEventRuleTable {
 public:
  static constexpr bool kAutoBind = true;

  void Add(std::string rule) { rules_.push_back(std::move(rule)); }
  std::vector<std::string> GetRules() const { return rules_; }
  int Count() const { return static_cast<int>(rules_.size()); }
  // Past the end: an empty text.
  std::string GetRule(int index) const;
  // The first column of every line after the header, its escapes resolved. A missing file is logged.
  void LoadLocalization(const std::string& fileName);

 private:
  std::vector<std::string> rules_;
};

}  // namespace zandrel
