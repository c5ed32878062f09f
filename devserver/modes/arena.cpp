/*
 * Keeps each account's trophies, rank and progress along the trophy road, and pays out the road's
 * awards. ArenaStanding is the state shared by the requests, the login answer and the script
 * commands, while ArenaCatalog supplies the tables they are checked against. Trophies change only
 * through AddTrophies, which brings the highest count and the rank along with them. Claims move
 * ClaimIndex forward one award at a time and are measured against the highest count.
 */
#include "devserver/modes/arena.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "framework/text/strings.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/modes/arena.h"

namespace zandrel::devserver {
namespace {

AwardDefine AwardOf(const ArenaCatalog& catalog, const ArenaRewardDefineData& reward, int choice) {
  // The cast relies on both enumerations giving these types the same numbers. SelectHero is
  // handled apart: its RewardID names a list of heroes, not an award.
  if (reward.RewardType != ArenaRewardType::SelectHero) {
    return MakeAward(static_cast<CommonAwardType>(reward.RewardType), reward.RewardID, reward.RewardNumber);
  }
  const auto heroIds = catalog.HeroChoices.GetHeroIDs(reward.RewardID);
  // The choice comes from the client, so it is checked before it is used as an index.
  if (!HasIndex(heroIds, choice)) throw Refusal(ClaimArenaAwardResult::kNoSuchChoice);
  return MakeAward(CommonAwardType::Hero, At(heroIds, choice), reward.RewardNumber);
}

ClaimArenaAwardResultPackage ClaimArenaAward(Account& account, const ClaimArenaAwardPackage& request) {
  const ArenaCatalog& catalog = account.GetRealm().Memory<ArenaCatalog>();
  ArenaStanding& standing = account.State<ArenaStanding>();
  const ArenaRewardDefineData* reward = catalog.Road.Find(request.ClaimIndex);
  // Awards go strictly in order: with ClaimIndex at 3, only order 4 passes, and asking for 3 again
  // is refused.
  if (!reward || reward->Order != standing.ClaimIndex + 1) throw Refusal(ClaimArenaAwardResult::kNotNext);
  // The highest count is what matters, so an award once reached can still be claimed after
  // trophies are lost.
  if (standing.HighestTrophies < reward->TrophiesRequired) throw Refusal(ClaimArenaAwardResult::kNotReached);
  standing.ClaimIndex = reward->Order;
  return {.PlayerID = account.Id(),
          .AppliedAwards = GrantAwards(account, {AwardOf(catalog, *reward, request.SelectIndex)})};
}

void AddArenaInfo(Account& account, GetLoginDataResultPackage& answer) {
  const ArenaStanding& standing = account.State<ArenaStanding>();
  answer.ArenaInfo.Rank = standing.Rank;
  answer.ArenaInfo.Trophies = standing.Trophies;
  answer.ArenaInfo.HighestTrophies = standing.HighestTrophies;
  answer.ArenaInfo.ClaimIndex = standing.ClaimIndex;
}

// server trophies COUNT
void SetTrophies(Account& account, const Words& words) {
  // Passed on as a difference: at 300 trophies, `trophies 120` becomes a change of -180. The
  // highest count stays at 300.
  AddTrophies(account, ParseInt(At(words, 0)) - account.State<ArenaStanding>().Trophies);
}

// server trophy-road-claimed ORDER: the road's awards claimed up to that one, as if the player had claimed each.
void MarkRoadClaimed(Account& account, const Words& words) {
  const int order = ParseInt(At(words, 0));
  // Order 0 is not on the road but is accepted, to make every award unclaimed again. Nothing is
  // granted and trophies are not checked.
  if (order != 0 && !account.GetRealm().Memory<ArenaCatalog>().Road.Find(order))
    throw std::invalid_argument("the trophy road has no such award");
  account.State<ArenaStanding>().ClaimIndex = order;
}

const Feature kArena([](Routes& routes) {
  routes.On<GetArenaRankCommand>([](Account& account) {
    const ArenaStanding& standing = account.State<ArenaStanding>();
    return GetArenaRankResultPackage{account.Id(), standing.Rank, standing.Trophies, standing.HighestTrophies};
  });
  routes.On<GetArenaAwardInfoCommand>([](Account& account) {
    return GetArenaAwardInfoResultPackage{account.Id(), account.State<ArenaStanding>().ClaimIndex};
  });
  routes.On<ClaimArenaAwardCommand>(ClaimArenaAward);
  routes.Extend<GetLoginDataCommand>(AddArenaInfo);
  routes.ScriptCommand("trophies", SetTrophies);
  routes.ScriptCommand("trophy-road-claimed", MarkRoadClaimed);
});

}  // namespace

int AddTrophies(Account& account, int change) {
  ArenaStanding& standing = account.State<ArenaStanding>();
  // With 20 trophies, a change of -30 becomes -20, and that is what the caller gets back.
  change = std::max(change, -standing.Trophies);
  standing.Trophies += change;
  standing.HighestTrophies = std::max(standing.HighestTrophies, standing.Trophies);
  // Taken from the current trophies, not the highest, and only after they have been updated.
  standing.Rank = account.GetRealm().Memory<ArenaCatalog>().Ranks.ConvertTrophiesToRank(standing.Trophies);
  return change;
}

}  // namespace zandrel::devserver
