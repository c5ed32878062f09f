// The lobby's community links, and the holidays that double an award.
#include "net/protocols/lobby/lobby.h"

#include <algorithm>

#include "devserver/battle/battle_awards.h"
#include "devserver/core/routes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/season_pass.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/rewards/holiday_doubles.h"

namespace zandrel::devserver {
namespace {

constexpr int kHolidayRanks = 12;

// Times stay as DateTime because Double compares them with the account's clock; they become text
// only in the answer to the client.
struct Holiday {
  HolidayDoubleType Type{};
  DateTime Start;
  DateTime End;
};

// There are none until a script declares them.
struct Holidays {
  // In the order they were declared, which matters when two of one type overlap: Double uses the
  // first that is running.
  std::vector<Holiday> All;
};

// DoubleCount is the extra already paid in the holiday that began at HolidayStart; the start
// serves as that holiday's identity.
struct HolidayProgress {
  int DoubleCount = 0;
  DateTime HolidayStart;
  RECORD(DoubleCount, HolidayStart)
};

// The define tables and Double both take their limits from these two functions, so the limit a
// client is told is the one a battle is held to. Rank 3 allows 700 extra credits and 35 extra
// flags.
int MostExtraCredits(int rank) { return 400 + 100 * rank; }
int MostExtraFlags(int rank) { return 20 + 5 * rank; }

GetCommunityButtonDefineResultPackage GetCommunityButtonDefine(Realm&) {
  GetCommunityButtonDefineResultPackage answer;
  for (const char* language : {"TW", "EN", "CN", "VN", "MY", "ID", "JP", "TH"}) {
    for (const char* tag : {"Website", "Forum", "Chat", "Video"}) {
      answer.List.push_back(
          {Count(answer.List) + 1, language, tag, Format("https://zandrel.example/{0}/{1}", language, tag)});
    }
  }
  return answer;
}

GetHolidayDoubleDefineResultPackage GetHolidayDoubleDefine(Realm&) {
  DoubleTableDefine table;
  for (int rank = 1; rank <= kHolidayRanks; ++rank) {
    table.FlagDefines.push_back({.ArenaRank = rank, .TotalAwardCount = MostExtraFlags(rank), .PerFlagGainCount = 1});
    table.CreditDefines.push_back(
        {.ArenaRank = rank, .TotalAwardCount = MostExtraCredits(rank), .PerFlagGainCount = 1});
  }
  return {table};
}

// server holiday Flag|Credit SECONDS_FROM_NOW SECONDS_LONG
void AddHoliday(Realm& realm, const Words& words) {
  const DateTime start = realm.Now().AddSeconds(ParseDouble(At(words, 1)));
  realm.Memory<Holidays>().All.push_back(
      {ParseEnum<HolidayDoubleType>(At(words, 0)), start, start.AddSeconds(ParseDouble(At(words, 2)))});
}

GetHolidayDoubleScheduleResultPackage GetHolidayDoubleSchedule(Realm& realm) {
  GetHolidayDoubleScheduleResultPackage answer;
  for (const Holiday& holiday : realm.Memory<Holidays>().All) {
    answer.DoubleSchedule.push_back({static_cast<int>(holiday.Type), TimeText(holiday.Start), TimeText(holiday.End)});
  }
  return answer;
}

// A running holiday of the type doubles `won`, up to its most for the player's rank.
void Double(Account& account, HolidayDoubleType type, int (*most)(int rank), int& won) {
  for (const Holiday& holiday : account.GetRealm().Memory<Holidays>().All) {
    // The start belongs to the holiday and the end does not, so of two holidays back to back only
    // the later runs at the moment they meet.
    if (holiday.Type != type || account.Now() < holiday.Start || account.Now() >= holiday.End) continue;
    HolidayProgress& progress = account.State<HolidayProgress>();
    // A different start means a new holiday, so the count begins again from 0 before the limit is
    // worked out.
    if (progress.HolidayStart != holiday.Start) progress = {.HolidayStart = holiday.Start};
    // At rank 3 with 650 credits already counted, a win of 80 gets only the 50 left of 700. If the
    // rank then falls to 1, the limit of 450 is below the count and the lower bound makes the
    // extra 0. `won` must not be negative, as clamp needs ordered bounds.
    const int extra = std::clamp(most(account.State<ArenaStanding>().Rank) - progress.DoubleCount, 0, won);
    progress.DoubleCount += extra;
    won += extra;
    // One holiday at most applies to a win; overlapping ones do not multiply it.
    return;
  }
}

const Feature kLobby([](Routes& routes) {
  routes.On<GetCommunityButtonDefineCommand>(GetCommunityButtonDefine);
  routes.On<GetHolidayDoubleDefineCommand>(GetHolidayDoubleDefine);
  routes.On<GetHolidayDoubleScheduleCommand>(GetHolidayDoubleSchedule);
  routes.On<GetHolidayDoubleInfoCommand>([](Account& account) {
    return GetHolidayDoubleInfoResultPackage{account.Id(), account.State<HolidayProgress>().DoubleCount};
  });
  routes.OnEvent<BattleCreditsWon>([](Account& account, const BattleCreditsWon& won) {
    // The event is const, yet its amount is passed as an `int&`: the extra is added in place, to
    // the amount the event refers to.
    Double(account, HolidayDoubleType::Credit, MostExtraCredits, won.Credits);
  });
  routes.OnEvent<BattleFlagsWon>([](Account& account, const BattleFlagsWon& won) {
    Double(account, HolidayDoubleType::Flag, MostExtraFlags, won.Flags);
  });
  routes.ScriptCommand("holiday", AddHoliday);
});

}  // namespace
}  // namespace zandrel::devserver
