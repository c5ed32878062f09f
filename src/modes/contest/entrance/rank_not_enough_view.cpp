/*
 * Registers the view of the contest's arena rank notice.
 */
#include "modes/contest/entrance/rank_not_enough_view.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleRankNotEnoughView)

}  // namespace zandrel
