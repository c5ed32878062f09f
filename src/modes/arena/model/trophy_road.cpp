/*
 * Works out reward states, a rank's rewards and heroes, and progress between milestones from the
 * define tables and the player's standing. Reward states rest on two numbers, the highest trophies
 * held and the index of the last claim, and the queries about claims and scrolling build on them.
 * The progress parser asks the reward parser for a rank's rewards and finds the two milestones
 * around a trophy count.
 */
#include "modes/arena/model/trophy_road.h"

#include "app/model/arena_standing.h"
#include "engine/base/checked.h"
#include "engine/base/math.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

std::vector<ArenaRewardDefineData> ArenaRewardParser::GetRewardDefinesInRank(int rank) const {
  if (rank < 1) return {};
  // The bounds end one trophy before the next rank, so a reward on the border belongs to the upper
  // rank. With requirements of 100 and 200, rank 1 covers 100 to 199.
  return road_->GetRewardDefinesInTrophiesBound(
      ranks_->GetRankTrophiesRequired(rank),
      ranks_->GetRankTrophiesRequired(std::min(rank, ranks_->GetMaxRank()) + 1) - 1);
}

ArenaRewardClaimState ArenaRewardParser::GetClaimState(const ArenaRewardDefineData& reward) const {
  // Trophies are tested before claims, so an unreached reward is Locked whatever its order. Among
  // reached ones, a claim index of 3 makes orders up to 3 Claimed, order 4 CanClaim and order 5
  // UnLocked.
  if (standing_->GetHighestTrophies() < reward.TrophiesRequired) return ArenaRewardClaimState::Locked;
  if (claims_->GetClaimIndex() >= reward.Order) return ArenaRewardClaimState::Claimed;
  return claims_->GetClaimIndex() == reward.Order - 1 ? ArenaRewardClaimState::CanClaim
                                                      : ArenaRewardClaimState::UnLocked;
}

std::vector<StandardCommonAwardData> ArenaRewardParser::GetAwards(const ArenaRewardDefineData& reward) const {
  if (reward.RewardType != ArenaRewardType::SelectHero) {
    return {{static_cast<CommonAwardType>(reward.RewardType), reward.RewardID, reward.RewardNumber}};
  }
  // The order matters: a hero's position here is the choice number that the selection dialog sends
  // with the claim.
  const auto [first, second] = heroChoices_->GetHeroIDs(reward.RewardID);
  return {{CommonAwardType::Hero, first, reward.RewardNumber}, {CommonAwardType::Hero, second, reward.RewardNumber}};
}

bool ArenaRewardParser::HasCanClaimReward() const {
  return std::ranges::any_of(
      road_->Rows(), [this](const auto& reward) { return GetClaimState(reward) == ArenaRewardClaimState::CanClaim; });
}

bool ArenaRewardParser::IsClaimedAllRewardInCurrentRank() const {
  const auto rewards = GetRewardDefinesInRank(standing_->GetRank());
  // Claims go in order, so the rank's last reward being claimed means the earlier ones are too. A
  // rank without rewards counts as finished.
  return rewards.empty() || GetClaimState(rewards.back()) == ArenaRewardClaimState::Claimed;
}

const ArenaRewardDefineData& ArenaRewardParser::GetRewardDefineByClaimIndex(int claimIndex) const {
  return road_->GetOrFirst(claimIndex, "Not Found Reward Define By ClaimIndex: {0}");
}

const ArenaRewardDefineData& ArenaRewardParser::GetNextRewardDefine() const {
  // Adding in double keeps the sum from overflowing an int.
  return GetRewardDefineByClaimIndex(ToInt(claims_->GetClaimIndex() + 1.0));
}

int ArenaRewardParser::GetScrollTargetTrophies() const {
  int target = 0;
  for (const ArenaRewardDefineData& reward : road_->Rows()) {
    const ArenaRewardClaimState state = GetClaimState(reward);
    if (state == ArenaRewardClaimState::CanClaim) return reward.TrophiesRequired;
    // Later rows overwrite this, so the last claimed reward remains if none can be claimed.
    if (state == ArenaRewardClaimState::Claimed) target = reward.TrophiesRequired;
  }
  return target;
}

std::vector<int> ArenaUnlockableHeroCardParser::GetUnlockableHeroeIDs(int rank) const {
  std::vector<int> heroIds;
  for (const HeroInformationData& hero : heroes_->Rows()) {
    if (HeroJudgeSetting::CheckIsHuman(hero.HeroId) && hero.MinimumArenaRank == rank) heroIds.push_back(hero.HeroId);
  }
  return heroIds;
}

bool ArenaUnlockableHeroCardParser::IsLocked(int rank) const {
  // Rank 0 is never locked and skips the table lookup.
  return rank != 0 && standing_->GetHighestTrophies() < ranks_->GetRankTrophiesRequired(rank);
}

float ArenaTrophyProgressParser::CalculateProgressInTopBound(int trophies) const {
  const int rank = ranks_->ConvertTrophiesToRank(trophies);
  const auto rewards = rewards_->GetRewardDefinesInRank(rank);
  if (rewards.empty()) return 0;

  // Starts with the rank's own bounds and narrows them, which needs rewards in ascending trophies.
  // With a rank from 100 to 200 and rewards at 120 and 160, 130 trophies lie between 120 and 160,
  // giving 10/40 or 0.25. At 170 no reward lies ahead, so the upper bound stays 200.
  int lower = ranks_->GetRankTrophiesRequired(rank);
  int upper = ranks_->GetRankTrophiesRequired(rank + 1);
  for (const ArenaRewardDefineData& reward : rewards) {
    if (reward.TrophiesRequired > trophies) {
      upper = reward.TrophiesRequired;
      break;
    }
    lower = reward.TrophiesRequired;
  }
  return Fraction(trophies - lower, upper - lower);
}

float ArenaTrophyProgressParser::GetButtonProgress(int trophies) const {
  if (trophies >= ranks_->GetMaxTrophies()) return 1;
  if (trophies <= 0) return 0;
  // On a milestone the calculation would start the next stretch at 0, so the button's bar would
  // look empty just when a goal is reached.
  const bool isOnMilestone = FindBy(road_->Rows(), &ArenaRewardDefineData::TrophiesRequired, trophies) ||
                             FindBy(ranks_->Rows(), &ArenaRankDefineData::TrophiesRequired, trophies);
  return isOnMilestone ? 1 : CalculateProgressInTopBound(trophies);
}

}  // namespace zandrel
