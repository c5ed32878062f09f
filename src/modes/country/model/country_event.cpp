/*
 * Answers questions about the event's season from stored server answers and reports its turning
 * points as the clock passes them. The getters read the define through GetPackage, which gives an
 * empty package while there is none. The scheduler polls that same define: Start notes which
 * phases have already begun, and KeepCheckingSeasonEnd_ repeats itself until it has one to report,
 * after which Start must be called again.
 */
#include "modes/country/model/country_event.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "engine/base/log.h"
#include "framework/files/csv_table.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

const GetCountryEventDefineResultPackage kNoDefine;

// Gives a copy, so a row stays good after its package is replaced. A negative index gives the
// empty row too.
template <class Row>
Row RowOrEmpty(const std::vector<Row>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? rows[index] : Row{};
}

}  // namespace

void GetCountryEventDefineProtocolModel::SetPackage(GetCountryEventDefineResultPackage package) {
  // CalculateCurrEventScoreProgress expects ascending levels. The sort is stable, so rows with an
  // equal Lv keep the order they arrived in.
  std::ranges::stable_sort(package.AccumulationRewards, {}, &CountryEventAccumulationReward::Lv);
  package_ = std::move(package);
}

const GetCountryEventDefineResultPackage& GetCountryEventDefineProtocolModel::GetPackage() const {
  return package_ ? *package_ : kNoDefine;
}

DateTime GetCountryEventDefineProtocolModel::GetSeasonStartTime() const {
  return DateTimeConverter::ConvertTextToDateTime(GetPackage().StartTime);
}

DateTime GetCountryEventDefineProtocolModel::GetSeasonEndTime() const {
  return DateTimeConverter::ConvertTextToDateTime(GetPackage().EndTime);
}

DateTime GetCountryEventDefineProtocolModel::GetForcedAssignCountryTime() const {
  return DateTimeConverter::ConvertTextToDateTime(GetPackage().ForcedAssignmentTime);
}

// With a season end at 12:00 and 600 seconds this is 12:10; in between, IsSeasonEnd already holds
// and IsCalculateResultEnd does not.
DateTime GetCountryEventDefineProtocolModel::GetCalculateResultEndTime() const {
  return GetSeasonEndTime().AddClamped(TimeSpan::FromSeconds(GetPackage().EventEndCalculateResultSeconds));
}

const std::vector<CountryEventAccumulationReward>& GetCountryEventDefineProtocolModel::GetAccumulationRewards() const {
  if (GetPackage().AccumulationRewards.empty()) {
    LogWarn("GetAccumulationRewards failed: package_.AccumulationRewards == null");
  }
  return GetPackage().AccumulationRewards;
}

// The index is a place in the sorted list, not an Lv: with levels 1, 2 and 3, index 0 gives level
// 1.
CountryEventAccumulationReward GetCountryEventDefineProtocolModel::GetAccumulationReward(int index) const {
  const auto& levels = GetPackage().AccumulationRewards;
  if (index < 0 || index >= std::ssize(levels)) {
    LogWarn(Format("GetAccumulationReward failed by index: {0}, Length: {1}", index, levels.size()));
    return {};
  }
  return levels[index];
}

CountryEventPlayerRankInfo GetCountryEventDefineProtocolModel::GetLastSeasonPlayerRankingResult(int index) const {
  return RowOrEmpty(GetPackage().LastSeasonPlayerRankingResult, index);
}

std::vector<AwardDefine> HasCountryEventPendingRewardProtocolModel::GetAllRewards() const {
  std::vector<AwardDefine> all = package_.NationalRankRewards;
  all.insert(all.end(), package_.DomesticRankRewards.begin(), package_.DomesticRankRewards.end());
  all.insert(all.end(), package_.AccumulationRewards.begin(), package_.AccumulationRewards.end());
  return all;
}

CountryEventPlayerRankInfo GetCountryEventRankingResultProtocolModel::GetNationalTopPlayer(int index) const {
  return RowOrEmpty(package_.NationalTopPlayers, index);
}

CountryEventPlayerRankInfo GetCountryEventRankingResultProtocolModel::GetDomesticTopPlayer(int index) const {
  return RowOrEmpty(package_.DomesticTopPlayers, index);
}

void CountryEventScheduler::Start(bool isOpening) {
  isOpening_ = isOpening;
  const DateTime now = clock_->GetAccuracyServerTime();
  // Both flags come from one clock reading before the first check, so phases already begun are not
  // reported as new. Without a define both are false, and a define that arrives mid-season is then
  // reported as a season start.
  isSeasonStartBeforeCheck_ = define_->IsSeasonStart(now);
  isSeasonEndBeforeCheck_ = define_->IsSeasonEnd(now);
  // A check still pending from an earlier Start would otherwise go on repeating beside the new
  // one.
  eventInvoker_.CancelAllInvoke();
  KeepCheckingSeasonEnd_();
}

// The results-final test comes before the season end's, so that a check that finds both runs only the later one.
void CountryEventScheduler::KeepCheckingSeasonEnd_() {
  const DateTime now = clock_->GetAccuracyServerTime();
  if (!isSeasonStartBeforeCheck_ && define_->IsSeasonStart(now)) return onSeasonStartEvent_();
  // No flag guards this test, so a Start made after the results are final reports them at once,
  // from inside Start.
  if (define_->IsCalculateResultEnd(now)) return onCalculateResultEndEvent_();
  if (!isSeasonEndBeforeCheck_ && define_->IsSeasonEnd(now)) return onSeasonEndEvent_();
  eventInvoker_.Invoke(this, &CountryEventScheduler::KeepCheckingSeasonEnd_,
                       isOpening_ ? kCheckCdSecWhenOpen : kCheckCdSecWhenClose);
}

// With required scores 100 and 300 each level owns 0.5. A score of 200 fills the first and adds
// 0.5 * (200 - 100) / (300 - 100) = 0.25, giving 0.75.
float CalculateCurrEventScoreProgress(const std::vector<CountryEventAccumulationReward>& levels, uint64_t score) {
  if (levels.empty()) return 0;
  const float share = 1.0f / static_cast<float>(levels.size());
  const float current = static_cast<float>(score);
  float progress = 0;
  float start = 0;
  for (const CountryEventAccumulationReward& level : levels) {
    const float end = static_cast<float>(level.RequiredScore);
    // A negative required score counts as 0, since the cast alone would turn it into a huge number
    // that no ordinary score reaches.
    if (score >= static_cast<uint64_t>(std::max(level.RequiredScore, 0))) {
      progress += share;
    } else if (current > start && end - start > 0) {
      progress += share * ((current - start) / (end - start));
    }
    // For a score of 50 the second level then starts at 100, above the score, and adds nothing.
    start = end;
  }
  return progress;
}

bool SeenCountryEventSeasonEndTxtModel::HasSeen(int64_t seasonID) const {
  const std::vector<SeenData> seen = file_.Load();
  return std::ranges::find(seen, seasonID, &SeenData::SeasonID) != seen.end();
}

void SeenCountryEventSeasonEndTxtModel::RecordSeenSeasonID(int64_t seasonID) const {
  if (HasSeen(seasonID)) return;
  file_.Update([seasonID](std::vector<SeenData>& seen) {
    if (seen.empty()) return seen.push_back({seasonID});
    // The row is overwritten, not added to: after recording 7 and then 8, HasSeen(7) is false.
    seen.front().SeasonID = seasonID;
  });
}

std::string LocalizationCountryEventRuleTable::GetRule(int index) const { return RowOrEmpty(rules_, index); }

// The shipped table puts its key first and the rule's text in the language's column after it.
void LocalizationCountryEventRuleTable::LoadLocalization(const std::string& fileName) {
  rules_.clear();
  const CsvTable table = CsvTableLoader::Load(fileName);
  for (int index = 0; index < table.GetTotalCounts(); ++index) rules_.push_back(table.GetRow(index).EscapedText(1));
}

}  // namespace zandrel
