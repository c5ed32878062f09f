/*
 * Registers the rank-up page's view, whose methods are inline in its class.
 */
#include "modes/arena/arena_level_up_views.h"

namespace zandrel {

REGISTER_VIEW(ArenaLevelUpPageView)

}  // namespace zandrel
