/*
 * Holds the two login award tracks and decides which days can be claimed. One answer brings the
 * awards, another the day counts and last claims, and each overload writes only its own fields, so
 * they may come in either order. The checks compare an award's DayID with ClaimedDay and, where
 * reaching it matters, with Days.
 */
#include "rewards/model/novice_login.h"

#include <algorithm>

namespace zandrel {
namespace {

bool HasUnclaimedUpTo(const LoginAwardTrack& track, int lastDay) {
  return std::ranges::any_of(track.Defines, [&](const LoginAwardDefine& award) {
    return award.DayID > track.ClaimedDay && award.DayID <= lastDay;
  });
}

bool IsUsedUp(const LoginAwardTrack& track) {
  // Relies on rising days: the last row holds the final award. A track without awards counts as
  // used up while ClaimedDay is 0.
  return track.ClaimedDay == (track.Defines.empty() ? 0 : track.Defines.back().DayID);
}

}  // namespace

void NoviceLoginAwardProtocolModel::SetPackage(const GetNoviceLoginAwardDefineResultPackage& package) {
  consecutive_.Defines = package.ConsecutiveLoginAwardDefines;
  cumulative_.Defines = package.DailyLoginAwardDefines;
}

void NoviceLoginAwardProtocolModel::SetPackage(const GetNoviceLoginAwardStateResultPackage& package) {
  consecutive_.Days = package.ConsecutiveDays;
  consecutive_.ClaimedDay = package.ClaimedConsecutiveDay;
  cumulative_.Days = package.CumulativeDays;
  cumulative_.ClaimedDay = package.ClaimedCumulativeDay;
}

const LoginAwardTrack& NoviceLoginAwardProtocolModel::GetTrack(NoviceLoginAwardType type) const {
  return type == NoviceLoginAwardType::Consecutive ? consecutive_ : cumulative_;
}

NoviceLoginAwardClaimState NoviceLoginAwardProtocolModel::GetClaimState(int day, NoviceLoginAwardType type) const {
  using enum NoviceLoginAwardClaimState;
  const LoginAwardTrack& track = GetTrack(type);
  // With Days 5 and ClaimedDay 3, day 3 is AlreadyClaim, day 4 is CanClaim and day 6 falls through
  // to the line below.
  if (day <= track.Days) return day <= track.ClaimedDay ? AlreadyClaim : CanClaim;
  // A broken streak takes back nothing that was claimed.
  return type == NoviceLoginAwardType::Consecutive && day <= track.ClaimedDay ? AlreadyClaim : Locked;
}

bool NoviceLoginAwardProtocolModel::CheckHasCanClaimButNotClaimYetAward() const {
  return HasUnclaimedUpTo(consecutive_, consecutive_.Days) || HasUnclaimedUpTo(cumulative_, cumulative_.Days);
}

bool NoviceLoginAwardProtocolModel::CheckHasClaimAllAward() const {
  return IsUsedUp(consecutive_) && IsUsedUp(cumulative_);
}

bool NoviceLoginAwardProtocolModel::CheckHasUnClaimAwardBefore(int targetDay, NoviceLoginAwardType type) const {
  // Here plain counting is enough: with ClaimedDay 3, target 4 has nothing before it, but target 5
  // has day 4. The other track looks through its rows, so days without an award don't count.
  if (type == NoviceLoginAwardType::Cumulative) return cumulative_.ClaimedDay + 1 < targetDay;
  return type == NoviceLoginAwardType::Consecutive && HasUnclaimedUpTo(consecutive_, targetDay - 1);
}

}  // namespace zandrel
