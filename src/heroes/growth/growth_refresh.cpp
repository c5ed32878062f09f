#include "heroes/growth/growth_refresh.h"

#include "app/model/account_steps.h"
#include "heroes/model/player_heroes.h"
#include "store/model/currencies.h"

namespace zandrel {

void HeroGrowthUpdateInfoHandler::StartUpdateInfo(Callback<> onUpdateInfoOver) {
  chain_.Run({currencies_, masterInfo_, heroes_}, [this, onUpdateInfoOver] {
    events_->OnShowPlayerInfoBar();
    events_->OnPlayerLevelUp();
    onUpdateInfoOver();
  });
}

}  // namespace zandrel
