/*
 * Keeps what the server says about doubled battle awards and answers which event runs, which comes
 * next and how far the player is. Three SetPackage overloads fill separate parts of one model, the
 * two award tables, the schedule and the count, so each answer can arrive without touching the
 * others. HolidayDoubleParser stores nothing itself: it picks a schedule by the time it is given
 * and joins the count with a table row for the progress text.
 */
#include "rewards/model/holiday_doubles.h"

#include <algorithm>

#include "app/model/server_dates.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// The fallback takes the last row, which is the highest rank only because SetPackage sorts both
// tables. With rows for ranks 1, 2 and 3, rank 5 gets row 3, and so does rank 0. An empty table
// gives a default row.
DoubleTableData RowOf(const std::vector<DoubleTableData>& rows, int arenaRank) {
  if (const DoubleTableData* row = FindBy(rows, &DoubleTableData::ArenaRank, arenaRank)) return *row;
  return rows.empty() ? DoubleTableData{} : rows.back();
}

}  // namespace

void HolidayDoubleProtocolModel::SetPackage(const GetHolidayDoubleDefineResultPackage& package) {
  defines_ = package.DoubleTable;
  std::ranges::stable_sort(defines_.FlagDefines, {}, &DoubleTableData::ArenaRank);
  std::ranges::stable_sort(defines_.CreditDefines, {}, &DoubleTableData::ArenaRank);
}

void HolidayDoubleProtocolModel::SetPackage(const GetHolidayDoubleScheduleResultPackage& package) {
  // Each answer replaces the whole schedule; without this, a second one would list its events
  // twice.
  schedules_.clear();
  for (const DoubleSchedule& entry : package.DoubleSchedule) {
    schedules_.push_back({static_cast<HolidayDoubleType>(entry.EventType),
                          DateTimeConverter::ConvertTextToDateTime(entry.StartDate),
                          DateTimeConverter::ConvertTextToDateTime(entry.EndDate)});
  }
}

DoubleTableData HolidayDoubleProtocolModel::GetFlagDataByArenaRank(int arenaRank) const {
  return RowOf(defines_.FlagDefines, arenaRank);
}

DoubleTableData HolidayDoubleProtocolModel::GetCreditsDataByArenaRank(int arenaRank) const {
  return RowOf(defines_.CreditDefines, arenaRank);
}

HolidayDoubleSchedule HolidayDoubleParser::GetCurrentHolidayDoubleData(DateTime now) const {
  for (const HolidayDoubleSchedule& schedule : model_->GetDoubleSchedule()) {
    if (schedule.StartDate < now && now < schedule.EndDate) return schedule;
  }
  return {};
}

HolidayDoubleSchedule HolidayDoubleParser::GetNextHolidayDoubleData(DateTime now) const {
  const HolidayDoubleSchedule* next = nullptr;
  for (const HolidayDoubleSchedule& schedule : model_->GetDoubleSchedule()) {
    // One that starts this very second is not yet current, and would otherwise never be waited for.
    if (schedule.StartDate >= now && (!next || schedule.StartDate < next->StartDate)) next = &schedule;
  }
  return next ? *next : HolidayDoubleSchedule{};
}

std::string HolidayDoubleParser::GetProgressString(const HolidayDoubleSchedule& schedule, int arenaRank) const {
  if (schedule.Type == HolidayDoubleType::None) return {};
  // A type other than Flag or Credit leaves this row at its defaults.
  DoubleTableData row;
  if (schedule.Type == HolidayDoubleType::Flag) row = model_->GetFlagDataByArenaRank(arenaRank);
  if (schedule.Type == HolidayDoubleType::Credit) row = model_->GetCreditsDataByArenaRank(arenaRank);
  return Format("{0}/{1}", model_->GetCurrentDoubleCount(), row.TotalAwardCount);
}

}  // namespace zandrel
