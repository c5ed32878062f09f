/*
 * Links the level dialog to the other two: a click in a row opens the reward or trophy dialog for
 * that row's level.
 */
#include "modes/contest/rules/level_rule_handler.h"

#include "modes/contest/rules/level_rule_presenter.h"
#include "modes/contest/rules/reward_rule_presenter.h"
#include "modes/contest/rules/trophy_rule_presenter.h"

namespace zandrel {

void ContestBattleLvRuleHandler::OpenPanel() {
  // Registered before opening, so that the rows never appear without a target.
  levels_->RegisterOnNeedOpenRewardRule([this](int contestLv) { rewards_->OpenPanel(contestLv); });
  levels_->RegisterOnNeedOpenTrophyRule([this](int contestLv) { trophies_->OpenPanel(contestLv); });
  levels_->OpenPanel();
}

}  // namespace zandrel
