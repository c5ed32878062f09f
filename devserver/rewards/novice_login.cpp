// Counts the days on which a player comes, and pays the login awards in their order.
#include <algorithm>

#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "net/protocols/common/chest_name.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/rewards/novice_login.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

constexpr int kSecondsADay = 24 * 60 * 60;

// Extends the protocol's answer, so the stored state can be returned as that answer directly, with
// LastDay left out.
struct LoginDays : GetNoviceLoginAwardStateResultPackage {
  DateTime LastDay;
  RECORD_EXTENDS(GetNoviceLoginAwardStateResultPackage, LastDay)
};

AwardDefine ChestAward(ChestName kind) { return MakeAward(AutoChest, static_cast<int>(kind), 1); }

// Both tracks must stay sorted by DayID: the claim searches them by bisection, and the login data
// takes the last entry as the end of the track.
GetNoviceLoginAwardDefineResultPackage Calendar() {
  return {.ConsecutiveLoginAwardDefines = {{3, MakeAward(Diamond, 0, 50)},
                                           {5, ChestAward(ChestName::Magic)},
                                           {7, MakeAward(Diamond, 0, 120)},
                                           {10, ChestAward(ChestName::Epic)},
                                           {14, ChestAward(ChestName::Legend)}},
          .DailyLoginAwardDefines = {{1, MakeAward(Credit, 0, 300)},
                                     {2, ChestAward(ChestName::Gold)},
                                     {3, MakeAward(RarityHero, 0, 10)},
                                     {4, MakeAward(ChestAccelerator, 0, kSecondsADay)},
                                     {5, MakeAward(Credit, 0, 2000)},
                                     {6, MakeAward(EpicHero, 0, 4)},
                                     {7, ChestAward(ChestName::FireChestNormal)}}};
}

// Counts a day once however often it is called, so each handler can call it before reading the
// counts.
LoginDays& CountToday(Account& account) {
  LoginDays& days = account.State<LoginDays>();
  const DateTime today = account.Now().Date();
  if (days.LastDay < today) {
    // A streak of 3 becomes 4 if the last counted day was yesterday. After a gap, or on the first
    // visit, it starts at 1, while the cumulative count goes on.
    days.ConsecutiveDays = days.LastDay == today.AddDays(-1) ? days.ConsecutiveDays + 1 : 1;
    ++days.CumulativeDays;
    days.LastDay = today;
  }
  return days;
}

ClaimNoviceLoginAwardStateResultPackage ClaimNoviceLoginAward(Account& account,
                                                              const ClaimNoviceLoginAwardStatePackage& request) {
  const auto type = static_cast<NoviceLoginAwardType>(request.Type);
  const bool isStreak = type == NoviceLoginAwardType::Consecutive;
  if (!isStreak && type != NoviceLoginAwardType::Cumulative) throw Refusal(ClaimNoviceLoginAwardResult::kRefused);

  // Today is counted before the check, so a claim works even if it is the day's first request.
  LoginDays& days = CountToday(account);
  int& claimedDay = isStreak ? days.ClaimedConsecutiveDay : days.ClaimedCumulativeDay;
  // Kept in a local vector because Calendar() builds a new one on each call, and `next` must point
  // into one that lives on.
  const std::vector<LoginAwardDefine> track =
      isStreak ? Calendar().ConsecutiveLoginAwardDefines : Calendar().DailyLoginAwardDefines;
  // The first award after the last claimed day: with 5 claimed on the streak track, that is day 7.
  // Days cannot be skipped, and a broken streak keeps its claims, so the new streak must itself
  // reach 7.
  const auto next = std::ranges::upper_bound(track, claimedDay, {}, &LoginAwardDefine::DayID);
  const int reachedDay = isStreak ? days.ConsecutiveDays : days.CumulativeDays;
  if (next == track.end() || next->DayID != request.DayID || next->DayID > reachedDay)
    throw Refusal(ClaimNoviceLoginAwardResult::kRefused);
  claimedDay = next->DayID;
  return {0, claimedDay, GrantAwards(account, {next->AwardDefine})};
}

void ExtendLoginData(Account& account, GetLoginDataResultPackage& answer) {
  const LoginDays& days = CountToday(account);
  // True until both tracks are claimed to their last day, 14 and 7, even when nothing can be
  // claimed today.
  answer.HasNoviceLoginAward = days.ClaimedConsecutiveDay < Calendar().ConsecutiveLoginAwardDefines.back().DayID ||
                               days.ClaimedCumulativeDay < Calendar().DailyLoginAwardDefines.back().DayID;
}

const Feature kNoviceLogin([](Routes& routes) {
  routes.On<GetNoviceLoginAwardDefineCommand>([](Realm&) { return Calendar(); });
  routes.On<GetNoviceLoginAwardStateCommand>(
      [](Account& account) -> GetNoviceLoginAwardStateResultPackage { return CountToday(account); });
  routes.On<ClaimNoviceLoginAwardCommand>(ClaimNoviceLoginAward);
  routes.Extend<GetLoginDataCommand>(ExtendLoginData);
});

}  // namespace

}  // namespace zandrel::devserver
