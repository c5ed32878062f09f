// The contest's rule view with the country event's rules.
#pragma once

#include "modes/contest/widgets/rule_views.h"

namespace zandrel {

// The contest's rule view with the country event's rules.
class CountryEventRuleView : public ContestBattleRuleView {};

}  // namespace zandrel
