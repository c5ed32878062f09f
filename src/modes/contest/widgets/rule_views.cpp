/*
 * Shows as many rows as the data asks for and has the registered callback write each one.
 */
#include "modes/contest/widgets/rule_views.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleRuleContentView)
REGISTER_VIEW(ContestBattleRuleView)

void ContestBattleRuleView::SetData(const ContestBattleRuleViewData& data) {
  rules_.Show(data.RuleAmount, [this](ContestBattleRuleContentView& row, int index) { fill_(row, index); });
}

}  // namespace zandrel
