// The lobby's community links, and the holidays that double an award.
#include "net/protocols/lobby/lobby.h"

#include "devserver/core/routes.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/rewards/holiday_doubles.h"

namespace zandrel::devserver {
namespace {

// Both double tables get one row for each rank from 1 up to and including this one.
constexpr int kHolidayRanks = 12;

// There are none until a script declares them.
struct Holidays {
  // Kept in the form the client is sent, with times already as text, so the schedule request
  // returns the list as it stands.
  std::vector<DoubleSchedule> Schedules;
};

// TODO(rewards): during a holiday, double the battle's award and count it here
struct HolidayProgress {
  int DoubleCount = 0;
  RECORD(DoubleCount)
};

GetCommunityButtonDefineResultPackage GetCommunityButtonDefine(Realm&) {
  GetCommunityButtonDefineResultPackage answer;
  for (const char* language : {"TW", "EN", "CN", "VN", "MY", "ID", "JP", "TH"}) {
    for (const char* tag : {"Website", "Forum", "Chat", "Video"}) {
      // The count is taken before the entry goes in, so the numbers run from 1 without a gap: TW
      // has 1 to 4, EN's Website is 5, and TH's Video is the last at 32.
      answer.List.push_back(
          {Count(answer.List) + 1, language, tag, Format("https://zandrel.example/{0}/{1}", language, tag)});
    }
  }
  return answer;
}

GetHolidayDoubleDefineResultPackage GetHolidayDoubleDefine(Realm&) {
  DoubleTableDefine table;
  // Ranks start at 1, not 0. Rank 1 gets totals of 25 flags and 450 credits, rank 12 gets 80 and
  // 1600.
  for (int rank = 1; rank <= kHolidayRanks; ++rank) {
    table.FlagDefines.push_back({.ArenaRank = rank, .TotalAwardCount = 20 + 5 * rank, .PerFlagGainCount = 1});
    table.CreditDefines.push_back({.ArenaRank = rank, .TotalAwardCount = 400 + 100 * rank, .PerFlagGainCount = 1});
  }
  return {table};
}

// server holiday Flag|Credit SECONDS_FROM_NOW SECONDS_LONG
void AddHoliday(Realm& realm, const Words& words) {
  const DateTime start = realm.Now().AddSeconds(ParseDouble(At(words, 1)));
  // The end counts from the start, not from now: `holiday Flag 60 3600` begins in a minute and
  // ends 3660 seconds from now. The type is given by name but stored as its number.
  realm.Memory<Holidays>().Schedules.push_back({static_cast<int>(ParseEnum<HolidayDoubleType>(At(words, 0))),
                                                TimeText(start),
                                                TimeText(start.AddSeconds(ParseDouble(At(words, 2))))});
}

const Feature kLobby([](Routes& routes) {
  routes.On<GetCommunityButtonDefineCommand>(GetCommunityButtonDefine);
  routes.On<GetHolidayDoubleDefineCommand>(GetHolidayDoubleDefine);
  routes.On<GetHolidayDoubleScheduleCommand>(
      [](Realm& realm) { return GetHolidayDoubleScheduleResultPackage{realm.Memory<Holidays>().Schedules}; });
  routes.On<GetHolidayDoubleInfoCommand>([](Account& account) {
    return GetHolidayDoubleInfoResultPackage{account.Id(), account.State<HolidayProgress>().DoubleCount};
  });
  routes.ScriptCommand("holiday", AddHoliday);
});

}  // namespace
}  // namespace zandrel::devserver
