/*
 * Registers the four banner views and titles the waiting banner by whether the local user is
 * spectating or coming back to a battle.
 */
#include "battle/replay/ending/announcements.h"

#include "battle/model/state/room_state.h"

namespace zandrel {

REGISTER_VIEW(WhoIsWinnerView)
REGISTER_VIEW(RoundBattleMonsterEscapeView)
REGISTER_VIEW(RoundBattleResultFinishView)
REGISTER_VIEW(WaitForReturnBattleView)

void WaitForReturnBattlePresenter::Open() {
  view_->SetTitle(role_->CheckSelfIsSpectate() ? "SynchronizedBattlefieldData" : "ReconnectBackBattlefield");
  view_->Show();
}

}  // namespace zandrel
