#include "modes/contest/contest_module.h"

#include "app/model/account_default_data.h"
#include "battle/model/battle_mode_hooks.h"
#include "engine/base/checked.h"
#include "framework/inject/kernel.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"

namespace zandrel {

void ContestBattleModule(Kernel& kernel) {
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] {
    kernel.Get<ContestBattleStateTxtModel>().WriteDefaultData();
    kernel.Get<ContestBattleLocalDataTxtModel>().WriteDefaultData();
  });
  kernel.Get<BattleModeHooks>().ContestBetPoints = [&kernel](int betIndex) -> std::optional<int> {
    const std::vector<int>& bets = kernel.Get<GetContestBattleBetDefineProtocolModel>().GetBetPoints();
    if (!HasIndex(bets, betIndex)) return std::nullopt;
    return At(bets, betIndex);
  };
}

}  // namespace zandrel
