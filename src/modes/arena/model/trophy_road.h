// What the trophy road holds for the player: each rank's rewards and heroes, their states, and how far they have come.
#pragma once

#include <vector>

#include "app/model/arena_tables.h"
#include "framework/inject/inject.h"
#include "rewards/model/award_content.h"

namespace zandrel {

class GetArenaAwardInfoProtocolModel;
class GetArenaRankProtocolModel;
class HeroInformationTable;

// UnLocked: reached, but an earlier reward has to be claimed first.
enum class ArenaRewardClaimState { Claimed, CanClaim, UnLocked, Locked };

// Rewards unlock by the highest trophies ever held, so losing trophies locks nothing again.
class ArenaRewardParser {
 public:
  std::vector<ArenaRewardDefineData> GetRewardDefinesInRank(int rank) const;
  ArenaRewardClaimState GetClaimState(const ArenaRewardDefineData& reward) const;
  // Two heroes for a choice, else one award.
  std::vector<StandardCommonAwardData> GetAwards(const ArenaRewardDefineData& reward) const;

  bool HasCanClaimReward() const;
  bool IsClaimedAllRewardInCurrentRank() const;
  const ArenaRewardDefineData& GetRewardDefineByClaimIndex(int claimIndex) const;
  const ArenaRewardDefineData& GetNextRewardDefine() const;
  // The trophies of the reward to claim, else of the last one claimed, else 0.
  int GetScrollTargetTrophies() const;

 private:
  Inject<ArenaDefineTable> road_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<ArenaSelectHeroDefineTable> heroChoices_;
  Inject<GetArenaRankProtocolModel> standing_;
  Inject<GetArenaAwardInfoProtocolModel> claims_;
};

class ArenaUnlockableHeroCardParser {
 public:
  std::vector<int> GetUnlockableHeroeIDs(int rank) const;
  bool IsLocked(int rank) const;

 private:
  Inject<HeroInformationTable> heroes_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<GetArenaRankProtocolModel> standing_;
};

// The road's milestones are its ranks and its rewards.
class ArenaTrophyProgressParser {
 public:
  // The share of the way from the last milestone reached to the next; 0 in a rank without rewards.
  float CalculateProgressInTopBound(int trophies) const;
  // The same as the lobby's button shows it: full on a milestone and beyond the last rank.
  float GetButtonProgress(int trophies) const;

 private:
  Inject<ArenaRewardParser> rewards_;
  Inject<ArenaDefineTable> road_;
  Inject<ArenaRankDefineTable> ranks_;
};

}  // namespace zandrel
