/*
 * Turns a tap on the map into the screen's view info, reducing the tap's three flags to one button
 * state and the lock text that goes with it.
 */
#include "social/guild_war/infinite/infinite_presenters.h"

#include "framework/localization/localization.h"

namespace zandrel {

InfiniteStrongHoldContentViewInfo InfiniteStrongHoldContentDataBuilder::BuildViewInfo(
    const InfiniteStrongHoldClickData& data) const {
  using enum InfiniteStrongHoldBattleButtonState;
  // The first failing condition wins, so a tap from last season with progress full and
  // ReadyToFight set still gives LockedByLastSeason, and ReadyToFight counts only once progress is
  // full.
  const InfiniteStrongHoldBattleButtonState state = !data.IsOpenFromCurrentSeason ? LockedByLastSeason
                                                    : !data.IsProgressRateFull    ? LockedByProgress
                                                    : data.ReadyToFight           ? Available
                                                                                  : LockedByJoinedAfterStart;
  // Available and LockedByLastSeason carry no reason text, which matches the view hiding its
  // reason object in those two states.
  return {.EnableRankingBoard = false,
          .ScoreValue = "333",
          .RankingValue = "1000",
          .BattleButtonState = state,
          .BattleLockReasonText = state == LockedByJoinedAfterStart
                                      ? texts_->GetTextByKey("GuildWarAvailableNextSeason")
                                  : state == LockedByProgress ? texts_->GetTextByKey("GuildWarUnlockAtFullSubjugation")
                                                              : ""};
}

}  // namespace zandrel
