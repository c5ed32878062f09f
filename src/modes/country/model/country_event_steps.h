// The country event's calls as steps: its define, kept on file until the season's results are final; the player's
// state and pending reward, read at every refresh; the current rankings, kept on file for the define's cooling time;
// and the player's last-season result, kept until the results are final.
#pragma once

#include <string>
#include <vector>

#include "modes/country/model/country_event.h"
#include "net/cached_define.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;

class GetCountryEventDefineQueueCommand : public CachedDefine<GetCountryEventDefineCommand> {
 protected:
  bool IsUsable_(const std::vector<Result>& items) override;
  void Store_(const Result& result) override { define_->SetPackage(result); }

 private:
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GameDateTimeRegulator> clock_;
};

class GetCountryEventStateQueueCommand
    : public StoreStep<GetCountryEventStateCommand, GetCountryEventStateProtocolModel> {};

class HasCountryEventPendingRewardQueueCommand
    : public StoreStep<HasCountryEventPendingRewardCommand, HasCountryEventPendingRewardProtocolModel> {};

// The current rankings with the server time of their answer.
struct CountryEventRankingTxtData {
  std::string RecordTime;
  GetCountryEventRankingResultResultPackage Package;
  RECORD(RecordTime, Package)
};

class GetCountryEventRankingResultQueueCommand
    : public DefineOfItems<GetCountryEventRankingResultCommand, CountryEventRankingTxtData> {
 protected:
  // Until the cooling time has passed since the answer.
  bool IsUsable_(const std::vector<CountryEventRankingTxtData>& items) override;

 private:
  std::vector<CountryEventRankingTxtData> ItemsOf_(const Result& result) override;
  void StoreItems_(const std::vector<CountryEventRankingTxtData>& items) override {
    ranking_->SetPackage(items.front().Package);
  }

  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GameDateTimeRegulator> clock_;
};

// A player who had no part in the last season is told so by a refusal, which is kept like any other answer.
class GetPlayerLastSeasonRankingResultQueueCommand : public CachedDefine<GetPlayerLastSeasonRankingResultCommand> {
 protected:
  bool IsUsable_(const std::vector<Result>& items) override;
  bool KeepsRefusals_() const override { return true; }
  void Store_(const Result& result) override { define_->SetPlayerLastSeasonRankingResultPackage(result); }

 private:
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GameDateTimeRegulator> clock_;
};

// Runs the define, the state, the two rankings when the event opens, and the pending reward, one after another.
class CountryEventDataRefresher {
 public:
  static constexpr bool kAutoBind = true;

  void Refresh(bool isOpening);
  void RegisterOnRefreshEnd(Callback<> action) { onRefreshEndEvent_ = std::move(action); }

 private:
  Inject<DefineStep<GetCountryEventDefineQueueCommand>> getDefine_;
  Inject<GetCountryEventStateQueueCommand> getState_;
  Inject<DefineStep<GetCountryEventRankingResultQueueCommand>> getRanking_;
  Inject<DefineStep<GetPlayerLastSeasonRankingResultQueueCommand>> getLastSeason_;
  Inject<HasCountryEventPendingRewardQueueCommand> getPendingReward_;
  QueuedCommandSequenceTrigger chain_;
  Callback<> onRefreshEndEvent_;
};

}  // namespace zandrel
