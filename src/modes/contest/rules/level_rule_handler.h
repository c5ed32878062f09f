// The contest's levels, and from a level's row its rewards and its trophy rules.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class ContestBattleLvRulePresenter;
class ContestBattleRewardRulePresenter;
class ContestBattleTrophyRulePresenter;

// Opens the level dialog, whose rows lead to a level's reward and trophy rules.
class ContestBattleLvRuleHandler {
 public:
  void OpenPanel();

 private:
  Inject<ContestBattleLvRulePresenter> levels_;
  Inject<ContestBattleRewardRulePresenter> rewards_;
  Inject<ContestBattleTrophyRulePresenter> trophies_;
};

}  // namespace zandrel
