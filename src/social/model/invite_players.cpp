/*
 * Keeps the last answer about the invitations and records claims in it, so that a waiting reward
 * can be told without a new request.
 */
#include "social/model/invite_players.h"

#include <algorithm>

#include "engine/base/checked.h"

namespace zandrel {

void InvitePlayerInfoLocalModel::SetStandBy() {
  // `DailyClaim` set to true means already claimed. With both counts at 0 and no invited players,
  // no reward waits.
  package_ = {.Result = 1, .AlreadyEnterCode = false, .InvitedCount = 0, .ClaimIndex = 0, .DailyClaim = true};
}

// An unknown code or an index outside 0 to 2 changes nothing.
void InvitePlayerInfoLocalModel::ClaimArenaAwardWithProtocol(std::string_view friendCode, int claimIndex) {
  InvitePlayerDefine* invited = FindBy(package_.InvitePlayerDefines, &InvitePlayerDefine::FriendCode, friendCode);
  if (!invited) return;
  if (claimIndex == 0) invited->Claimed1 = true;
  if (claimIndex == 1) invited->Claimed2 = true;
  if (claimIndex == 2) invited->Claimed3 = true;
}

bool InvitePlayerInfoLocalModel::HasCanClaimInvitePlayerReward() const {
  if (!package_.DailyClaim) return true;
  // `ClaimIndex` is the number of count rewards claimed. With 7 invited and 5 claimed the limit is
  // min(7, 5) = 5, so none waits.
  if (package_.ClaimIndex < std::min(package_.InvitedCount, kInviteSeatCount)) return true;
  return std::ranges::any_of(package_.InvitePlayerDefines, [](const InvitePlayerDefine& invited) {
    return (invited.Claim1Active && !invited.Claimed1) || (invited.Claim2Active && !invited.Claimed2) ||
           (invited.Claim3Active && !invited.Claimed3);
  });
}

}  // namespace zandrel
