/*
 * Reads balances, master info and heroes in turn, then tells the scene before running the caller's
 * callback.
 */
#include "heroes/growth/growth_refresh.h"

namespace zandrel {

void HeroGrowthUpdateInfoHandler::StartUpdateInfo(Callback<> onUpdateInfoOver) {
  chain_.Run({currencies_, masterInfo_, heroes_}, [this, onUpdateInfoOver] {
    events_->OnShowPlayerInfoBar();
    events_->OnPlayerLevelUp();
    onUpdateInfoOver();
  });
}

}  // namespace zandrel
