// Arena seasons: one for each calendar month. An account's season ends when it first asks about a later one.
#include "devserver/modes/seasons.h"

#include "devserver/core/routes.h"
#include "devserver/lobby/notices.h"
#include "devserver/modes/arena.h"
#include "devserver/modes/ranking_boards.h"
#include "framework/text/format.h"
#include "net/protocols/lobby/lobby.h"
#include "net/protocols/modes/arena.h"
#include "net/protocols/modes/ranking_boards.h"

namespace zandrel::devserver {
namespace {

constexpr int kFirstYear = 2026;
constexpr int kMonthsInYear = 12;
// Trophies above this number are cut off when a season ends.
constexpr int kMostTrophiesKept = 5000;
constexpr int kNoEntry = -1;

// Zero in `Current` means the account has not asked about a season yet, and zero in `Ended` that
// none has ended for it. `Result` counts only once `Ended` is set.
struct Seasons {
  int Current = 0;
  int Ended = 0;
  GetArenaRankingRecordResultPackage Result;
  RECORD(Current, Ended, Result)
};

// The places are those of last season's boards, which the season's end has just taken.
void EndSeason(Account& account, Seasons& seasons) {
  // Read before the cut below, so the record keeps the full count.
  const int trophies = account.State<ArenaStanding>().Trophies;
  // This must come before the places are read, and `Current` still holds the season that is
  // ending.
  account.Raise(SeasonEnded{seasons.Current});
  seasons.Ended = seasons.Current;
  seasons.Result = {.Elite = LastSeasonPlace(account, "Elite"),
                    .Novice = LastSeasonPlace(account, "Novice"),
                    .Area = kNoEntry,
                    .LastTrophies = trophies};
  // The change is never above zero: 5600 trophies give -600, while 4200 give 0 and stay.
  AddTrophies(account, std::min(kMostTrophiesKept - trophies, 0));
  AddNotification(account, NotifyType::Arena, Format("1-{0}", seasons.Ended));
}

GetSeasonInfoResultPackage GetSeasonInfo(Account& account) {
  const SeasonWindow season = SeasonAt(account.Now());
  Seasons& seasons = account.State<Seasons>();
  // A first request ends nothing. After several months away only one season ends, the last one the
  // account asked about.
  if (seasons.Current != 0 && seasons.Current < season.Id) EndSeason(account, seasons);
  seasons.Current = season.Id;

  // The client tells seasons apart by name, so the name is the same in every language.
  return {.CurrentSeasonID = season.Id,
          .SeasonName = Format("S{0}", season.Id),
          .SeasonSubName = season.Start.ToString("yyyy.MM.dd") + " – " + season.End.AddDays(-1).ToString("MM.dd"),
          .EndTime = TimeText(season.End)};
}

GetArenaRankingRecordResultPackage GetArenaRankingRecord(Account& account,
                                                         const GetArenaRankingRecordPackage& request) {
  const Seasons& seasons = account.State<Seasons>();
  // Only the latest ended season is kept, so any other id gets -1 in every field.
  if (seasons.Ended != 0 && request.SeasonID == seasons.Ended) return seasons.Result;
  return {kNoEntry, kNoEntry, kNoEntry, kNoEntry};
}

}  // namespace

int LastSeasonTrophies(Account& account) {
  const Seasons& seasons = account.State<Seasons>();
  return seasons.Ended == 0 ? 0 : seasons.Result.LastTrophies;
}

namespace {

const Feature kSeasons([](Routes& routes) {
  routes.On<GetSeasonInfoCommand>(GetSeasonInfo);
  routes.On<GetArenaRankingRecordCommand>(GetArenaRankingRecord);
  routes.On<IsNovicePlayerCommand>([](Account& account) { return IsNovicePlayerResultPackage{IsNovice(account)}; });
});

}  // namespace

bool IsNovice(Account& account) { return account.State<ArenaStanding>().HighestTrophies < kNoviceTrophies; }

SeasonWindow SeasonAt(DateTime time) {
  // January 2026 is 1, December 2026 is 12 and January 2027 is 13. For the end, December gives 12
  // / 12 = 1 more year and month 12 % 12 + 1 = 1, while May adds no year and gives month 6.
  return {.Id = (time.Year() - kFirstYear) * kMonthsInYear + time.Month(),
          .Start = DateTime(time.Year(), time.Month(), 1),
          .End = DateTime(time.Year() + time.Month() / kMonthsInYear, time.Month() % kMonthsInYear + 1, 1)};
}

}  // namespace zandrel::devserver
