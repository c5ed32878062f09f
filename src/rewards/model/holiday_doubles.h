// The holidays on which one kind of battle award comes doubled, up to a total that depends on the arena rank.
#pragma once

#include <string>
#include <vector>

#include "framework/time/date_time.h"
#include "net/protocols/rewards/holiday_doubles.h"
#include "net/steps.h"

namespace zandrel {

struct HolidayDoubleSchedule {
  HolidayDoubleType Type = HolidayDoubleType::None;  // None stands for no event.
  DateTime StartDate;
  DateTime EndDate;
};

class HolidayDoubleProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetHolidayDoubleDefineResultPackage& package);
  void SetPackage(const GetHolidayDoubleScheduleResultPackage& package);
  void SetPackage(const GetHolidayDoubleInfoResultPackage& package) { doubleCount_ = package.DoubleCount; }

  // A rank without a row takes the highest rank's.
  DoubleTableData GetFlagDataByArenaRank(int arenaRank) const;
  DoubleTableData GetCreditsDataByArenaRank(int arenaRank) const;
  // The doubled awards gained in the current event.
  int GetCurrentDoubleCount() const { return doubleCount_; }
  const std::vector<HolidayDoubleSchedule>& GetDoubleSchedule() const { return schedules_; }

 private:
  DoubleTableDefine defines_;
  std::vector<HolidayDoubleSchedule> schedules_;
  int doubleCount_ = 0;
};

class GetHolidayDoubleInfoQueueCommand : public StoreStep<GetHolidayDoubleInfoCommand, HolidayDoubleProtocolModel> {};
class GetHolidayDoubleDefineQueueCommand : public StoreStep<GetHolidayDoubleDefineCommand, HolidayDoubleProtocolModel> {
};
class GetHolidayDoubleScheduleQueueCommand
    : public StoreStep<GetHolidayDoubleScheduleCommand, HolidayDoubleProtocolModel> {};

class HolidayDoubleParser {
 public:
  static constexpr bool kAutoBind = true;

  // Neither bound belongs to an event. Of several, the first listed.
  HolidayDoubleSchedule GetCurrentHolidayDoubleData(DateTime now) const;
  HolidayDoubleSchedule GetNextHolidayDoubleData(DateTime now) const;
  // "120/500"; empty for no event.
  std::string GetProgressString(const HolidayDoubleSchedule& schedule, int arenaRank) const;

 private:
  Inject<HolidayDoubleProtocolModel> model_;
};

}  // namespace zandrel
