/*
 * Registers the reward rule view through REGISTER_VIEW; its class is defined whole in the header.
 */
#include "modes/contest/rules/reward_rule_view.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleRewardRuleView)

}  // namespace zandrel
