// Rewards for inviting new players: an entry award for naming one's inviter once, a daily award, an award for each
// of the first five players invited, and three for each invited player as they climb the arena.
//
//   server referral NAME     the account NAME names the player as its inviter
#include <algorithm>

#include "devserver/app/accounts.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "net/protocols/social/invitations.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

const AwardDefine kEntryAward = MakeAward(CommonAwardType::Diamond, 0, 50);
const AwardDefine kDailyAward = MakeAward(CommonAwardType::Credit, 0, 100);
// Indexed by Referrals::ClaimIndex, so the order is the order of claiming and the length is the
// cap. The second claim, at index 1, pays 500 Credit.
const std::vector<AwardDefine> kCountAwards{
    MakeAward(CommonAwardType::Diamond, 0, 20), MakeAward(CommonAwardType::Credit, 0, 500),
    MakeAward(CommonAwardType::Diamond, 0, 40), MakeAward(CommonAwardType::Materia, 0, 30),
    MakeAward(CommonAwardType::Diamond, 0, 100)};
// Runs in step with kArenaLevels and InvitedPlayer::Claimed: index 1 pays 30 Diamond, needs rank 4
// and sets the second flag. A new tier has to be added to all three, and to the fixed fields that
// GetInfo fills.
const std::vector<AwardDefine> kArenaAwards{MakeAward(CommonAwardType::Credit, 0, 200),
                                            MakeAward(CommonAwardType::Diamond, 0, 30),
                                            MakeAward(CommonAwardType::Diamond, 0, 80)};
const std::vector<int> kArenaLevels{2, 4, 6};

// One entry in the inviter's list. It holds the account id, and the friend code is looked up from
// it when the list is shown.
struct InvitedPlayer {
  std::string AccountId;
  // One flag for each arena tier. The round brackets make three false flags; braces would be read
  // as a list of values.
  std::vector<bool> Claimed = std::vector<bool>(3, false);
  RECORD(AccountId, Claimed)
};

// Holds both ends of the relation: an account uses InviterId as the one invited and Invited as an
// inviter. Enter writes the two ends together.
struct Referrals {
  std::string InviterId;  // Empty until the account names its inviter.
  std::vector<InvitedPlayer> Invited;
  // How many of the count awards are claimed, which is also the index of the next one.
  int ClaimIndex = 0;
  // The default value means that the award was never claimed.
  DateTime DailyClaimedOn;
  RECORD(InviterId, Invited, ClaimIndex, DailyClaimedOn)
};

// Compares calendar days, not elapsed hours: after a claim at 23:59 the next is open at 00:00.
bool IsDailyClaimed(Account& account) {
  const DateTime claimed = account.State<Referrals>().DailyClaimedOn;
  return claimed != DateTime() && claimed.Date() == account.Now().Date();
}

// Reads the invited player's present rank on each call; nothing here stores that a tier was once
// open.
bool IsTierActive(Account& invited, int tier) { return invited.State<ArenaStanding>().Rank >= At(kArenaLevels, tier); }

GetInvitePlayerInfoResultPackage GetInfo(Account& account) {
  const Referrals& referrals = account.State<Referrals>();
  // InvitedCount takes the whole list, so it can exceed the number of entries below, where
  // accounts that are not found are skipped.
  GetInvitePlayerInfoResultPackage answer{.AlreadyEnterCode = !referrals.InviterId.empty(),
                                          .InvitedCount = Count(referrals.Invited),
                                          .ClaimIndex = referrals.ClaimIndex,
                                          .DailyClaim = IsDailyClaimed(account)};
  for (const InvitedPlayer& invited : referrals.Invited) {
    Account* other = account.GetRealm().FindAccount(invited.AccountId);
    if (!other) continue;
    answer.InvitePlayerDefines.push_back({.FriendCode = other->Tag(),
                                          .PlayerName = other->State<Profile>().Name,
                                          .AvatarID = LobbyAvatarId(*other),
                                          .Trophies = other->State<ArenaStanding>().Trophies,
                                          .Claim1Active = IsTierActive(*other, 0),
                                          .Claim2Active = IsTierActive(*other, 1),
                                          .Claim3Active = IsTierActive(*other, 2),
                                          .Claimed1 = At(invited.Claimed, 0),
                                          .Claimed2 = At(invited.Claimed, 1),
                                          .Claimed3 = At(invited.Claimed, 2)});
  }
  return answer;
}

// Makes the link without checks or awards. Callers first make sure that InviterId is empty, since
// a second call would overwrite it and leave the account listed by both inviters. The new entry
// starts with all its tiers unclaimed.
void Enter(Account& account, Account& inviter) {
  account.State<Referrals>().InviterId = inviter.Id();
  inviter.State<Referrals>().Invited.push_back({account.Id()});
}

AppliedAwardsAnswer EnterInvitePlayer(Account& account, const EnterInvitePlayerPackage& request) {
  // All refusals come before Enter, so a refused request changes nothing and the player may try
  // another code.
  if (!account.State<Referrals>().InviterId.empty()) throw Refusal(ReferralResult::kAlreadyEntered);
  Account* inviter = account.GetRealm().FindAccountByTag(request.FriendCode);
  if (!inviter) throw Refusal(ReferralResult::kNoSuchPlayer);
  // Compares addresses, which works because the realm hands out a pointer to the account itself.
  if (inviter == &account) throw Refusal(ReferralResult::kOwnCode);
  Enter(account, *inviter);
  // Only the account that enters the code is paid here; the inviter earns through ClaimCount and
  // ClaimArena.
  return {.AppliedAwards = GrantAwards(account, {kEntryAward})};
}

AppliedAwardsAnswer ClaimDaily(Account& account) {
  if (IsDailyClaimed(account)) throw Refusal(ReferralResult::kAlreadyClaimed);
  account.State<Referrals>().DailyClaimedOn = account.Now();
  return {.AppliedAwards = GrantAwards(account, {kDailyAward})};
}

AppliedAwardsAnswer ClaimCount(Account& account) {
  Referrals& referrals = account.State<Referrals>();
  const int next = referrals.ClaimIndex;
  // The smaller of the players invited and the awards defined is the limit. With 3 invited and 2
  // claimed, 2 is below min(3, 5), so index 2 pays 40 Diamond; the next claim waits for a fourth
  // player. With 7 invited the limit is still 5.
  if (next >= std::min(Count(referrals.Invited), Count(kCountAwards))) throw Refusal(ReferralResult::kNotYet);
  // The award below uses the index saved before this step; reading ClaimIndex again would skip
  // one.
  ++referrals.ClaimIndex;
  return {.AppliedAwards = GrantAwards(account, {At(kCountAwards, next)})};
}

// A tier is claimed in order, once its player has reached its arena.
AppliedAwardsAnswer ClaimArena(Account& account, const ClaimInvitePlayerArenaAwardPackage& request) {
  Account* other = account.GetRealm().FindAccountByTag(request.FriendCode);
  // Searches the claimer's own list, so a player invited by somebody else is not found. The
  // pointer leads into the stored state, which is why setting the flag below lasts.
  InvitedPlayer* invited =
      other ? FindBy(account.State<Referrals>().Invited, &InvitedPlayer::AccountId, other->Id()) : nullptr;
  const int tier = request.ClaimIndex;
  // The tier comes from the client and must be checked before it indexes any list. From here on
  // `other` is not null either, since an entry is only looked up for an account that was found.
  if (!invited || !HasIndex(kArenaAwards, tier)) throw Refusal(ReferralResult::kNoSuchPlayer);
  // The first tier has none before it, and testing for 0 first keeps the index from becoming -1.
  const bool isPreviousClaimed = tier == 0 || At(invited->Claimed, tier - 1);
  if (At(invited->Claimed, tier)) throw Refusal(ReferralResult::kAlreadyClaimed);
  if (!IsTierActive(*other, tier) || !isPreviousClaimed) throw Refusal(ReferralResult::kNotYet);
  invited->Claimed[tier] = true;
  return {.AppliedAwards = GrantAwards(account, {At(kArenaAwards, tier)})};
}

// server referral NAME
void InvitedByScript(Account& player, const Words& words) {
  // The running player is the inviter and the named account is the one that enters. The first
  // account with that name decides the outcome, and no entry award is paid on this path.
  for (Account* account : player.GetRealm().Accounts()) {
    if (account->State<Profile>().Name != At(words, 0)) continue;
    if (!account->State<Referrals>().InviterId.empty()) throw std::runtime_error("It has named its inviter already");
    return Enter(*account, player);
  }
  throw std::runtime_error("No account has that name");
}

const Feature kInvitations([](Routes& routes) {
  routes.On<GetInvitePlayerInfoCommand>(GetInfo);
  routes.On<GetInvitePlayerAwardDefineCommand>([](Account&) {
    // The package is filled by position, so this order must match that of its fields.
    return GetInvitePlayerAwardDefineResultPackage{kEntryAward, kDailyAward, kCountAwards, kArenaAwards, kArenaLevels};
  });
  routes.On<EnterInvitePlayerCommand>(EnterInvitePlayer);
  routes.On<ClaimInvitePlayerDailyAwardCommand>(ClaimDaily);
  routes.On<ClaimInvitePlayerCountAwardCommand>(ClaimCount);
  routes.On<ClaimInvitePlayerArenaAwardCommand>(ClaimArena);
  routes.ScriptCommand("referral", InvitedByScript);
});

}  // namespace
}  // namespace zandrel::devserver
