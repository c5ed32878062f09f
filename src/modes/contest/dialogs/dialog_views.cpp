/*
 * Registers the views of the contest's dialogs, the single bet's button among them.
 */
#include "modes/contest/dialogs/dialog_views.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleBetButtonView)
REGISTER_VIEW(ContestBattleBetDialogView)
REGISTER_VIEW(ContestBattleFightRewardDialogView)
REGISTER_VIEW(ContestBattleLastSeasonRankingView)

}  // namespace zandrel
