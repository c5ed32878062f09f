// Wires the contest to the lobby's other features, and ticks it.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class ContestBattleClaimSeasonRewardPresenter;

class ContestBattleSetter {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  Inject<ContestBattleClaimSeasonRewardPresenter> claimSeasonReward_;
};

}  // namespace zandrel
