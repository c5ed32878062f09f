// The contest's checkpoints: whether one has points to show, and when the next one comes.
#pragma once

#include "framework/time/date_time.h"
#include "modes/contest/model/contest_state.h"

namespace zandrel {

class GameDateTimeRegulator;

class ContestBattleFightRewardBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // Never without a checkpoint: there is nothing to show then.
  bool IsNeedShowFightReward() const;
  // The latest checkpoint before now, else the first one.
  DateTime GetCurrentCheckPointTime() const;
  // The first after now, else the largest date-time.
  DateTime GetNextFightRewardCheckPointTime() const;
  int GetRewardPoints() const { return state_->GetLastCheckPointInfo().AddedPoints; }

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLocalDataTxtModel> localData_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
