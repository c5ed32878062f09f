/*
 * Decides from the server state and the locally kept data whether a season's end or start is still
 * to be played, and gathers what the end shows. The end compares the previous season's register
 * info, from the local data, with the current one from the state.
 */
#include "modes/contest/season/season_anim_builder.h"

#include <algorithm>

namespace zandrel {

// Needs ranking boards and a player who had joined the previous season. Being registered without
// having joined is not enough.
bool ContestBattleSeasonAnimBuilder::IsNeedPlaySeasonEndAnim() const {
  return !localData_->HasSeenSeasonEndAnim() && !state_->GetRankingBoards().empty() &&
         localData_->GetPreviousSeasonRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined;
}

// Looks at the current season's registration, where the end looks at the previous one.
bool ContestBattleSeasonAnimBuilder::IsNeedPlaySeasonStartAnim() const {
  return state_->GetSeasonInfo().State == ContestBattleSeasonState::InBattle &&
         state_->GetRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined &&
         !localData_->HasSeenSeasonStartAnim();
}

ContestBattleEndViewData ContestBattleSeasonAnimBuilder::BuildEndViewData() const {
  const ContestBattleRegisterInfo& previous = localData_->GetPreviousSeasonRegisterInfo();
  const ContestBattleRegisterInfo& current = state_->GetRegisterInfo();
  // The initializers must keep the order of the struct's fields. The change is current minus
  // previous, so 120 trophies before and 95 now give -25. ShowSeasonInfo asks less than
  // IsNeedPlaySeasonEndAnim, as any previous state but NotRegisterYet will do.
  return {.Rank = state_->GetSelfRank(),
          .ChangedTrophies = current.Trophies - previous.Trophies,
          .PreviousContestLvData = levels_->GetContestLvData(previous.ContestLv),
          .CurrentContestLvData = levels_->GetContestLvData(current.ContestLv),
          .ShowSeasonInfo = !state_->GetRankingBoards().empty() &&
                            previous.RegisterState != ContestBattleRegisterState::NotRegisterYet,
          .HasReward = pending_->GetRankReward().AwardNumber >= 1 || pending_->GetTrophiesReward().AwardNumber > 0,
          .RankReward = pending_->GetRankReward(),
          .TrophiesReward = pending_->GetTrophiesReward()};
}

}  // namespace zandrel
