// The holidays on which battle awards are doubled.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Tells a client when battle awards are doubled, the player's count, and the amounts for each
// arena rank, through three separate calls. Flags and credits are handled apart throughout: a
// schedule entry names its kind by number, and the table keeps one list for each.
enum class HolidayDoubleType { None, Flag, Credit };
ENUM_NAMES(HolidayDoubleType, None, Flag, Credit)

struct DoubleSchedule {
  // Carried as an int, so a flag event is 1 and a credit event is 2, by their order in the enum.
  // Putting a new enumerator before them would change what these numbers mean.
  int EventType = 0;  // a HolidayDoubleType
  std::string StartDate;
  std::string EndDate;
  RECORD(EventType, StartDate, EndDate)
};

using GetHolidayDoubleSchedulePackage = PlayerRequest;
struct GetHolidayDoubleScheduleResultPackage {
  std::vector<zandrel::DoubleSchedule> DoubleSchedule;
  RECORD(DoubleSchedule)
};
using GetHolidayDoubleScheduleCommand = Command<"GetHolidayDoubleSchedule", Server::App,
                                                GetHolidayDoubleSchedulePackage, GetHolidayDoubleScheduleResultPackage>;

using GetHolidayDoubleInfoPackage = PlayerRequest;
struct GetHolidayDoubleInfoResultPackage {
  std::string PlayerID;
  int DoubleCount = 0;
  RECORD(PlayerID, DoubleCount)
};
using GetHolidayDoubleInfoCommand =
    Command<"GetHolidayDoubleInfo", Server::App, GetHolidayDoubleInfoPackage, GetHolidayDoubleInfoResultPackage>;

struct DoubleTableData {
  // Look rows up by this rank; nothing here makes it equal to the position in the list.
  int ArenaRank = 0;
  int TotalAwardCount = 0;
  int PerFlagGainCount = 0;
  RECORD(ArenaRank, TotalAwardCount, PerFlagGainCount)
};

struct DoubleTableDefine {
  std::vector<DoubleTableData> FlagDefines;
  std::vector<DoubleTableData> CreditDefines;
  RECORD(FlagDefines, CreditDefines)
};

using GetHolidayDoubleDefinePackage = PlayerRequest;
struct GetHolidayDoubleDefineResultPackage {
  DoubleTableDefine DoubleTable;
  RECORD(DoubleTable)
};
using GetHolidayDoubleDefineCommand =
    Command<"GetHolidayDoubleDefine", Server::App, GetHolidayDoubleDefinePackage, GetHolidayDoubleDefineResultPackage>;

}  // namespace zandrel
