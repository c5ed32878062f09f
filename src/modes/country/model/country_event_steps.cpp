/*
 * Decides whether answers kept on file may still be used, and runs the event's calls as one chain.
 * The define goes first because the usability tests for the rankings and the last-season result
 * read it.
 */
#include "modes/country/model/country_event_steps.h"

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"

namespace zandrel {

bool GetCountryEventDefineQueueCommand::IsUsable_(const std::vector<Result>& items) {
  // A local model applies the expiry rule to the filed define without touching the shared one.
  GetCountryEventDefineProtocolModel season;
  season.SetPackage(items.front());
  return !season.IsDefineExpired(clock_->GetAccuracyServerTime());
}

bool GetCountryEventRankingResultQueueCommand::IsUsable_(const std::vector<CountryEventRankingTxtData>& items) {
  const DateTime answered = DateTimeConverter::ConvertTextToDateTime(items.front().RecordTime);
  // With a cooling time of 60 seconds, an answer recorded at 12:00:00 is used up to and including
  // 12:01:00.
  const DateTime stale = answered.AddClamped(TimeSpan::FromSeconds(define_->GetRefreshRankingBoardCoolingSec()));
  return clock_->GetAccuracyServerTime() <= stale;
}

std::vector<CountryEventRankingTxtData> GetCountryEventRankingResultQueueCommand::ItemsOf_(const Result& result) {
  return {{DateTimeConverter::ConvertDateTimeToServerFormat(clock_->GetAccuracyServerTime()), result}};
}

bool GetPlayerLastSeasonRankingResultQueueCommand::IsUsable_(const std::vector<Result>& /*items*/) {
  return !define_->IsDefineExpired(clock_->GetAccuracyServerTime());
}

void CountryEventDataRefresher::Refresh(bool isOpening) {
  std::vector<QueuedCommandSequenceTrigger::Step> steps{getDefine_, getState_};
  if (isOpening) {
    steps.emplace_back(getRanking_);
    steps.emplace_back(getLastSeason_);
  }
  steps.emplace_back(getPendingReward_);
  // The callback captures this, so the refresher must outlive a running chain.
  chain_.Run(steps, [this] { onRefreshEndEvent_(); });
}

}  // namespace zandrel
