/*
 * Registers the event's rule view, which adds nothing to the contest's.
 */
#include "modes/country/rules/rule_view.h"

namespace zandrel {

REGISTER_VIEW(CountryEventRuleView)

}  // namespace zandrel
