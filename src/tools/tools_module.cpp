/*
 * Binds the classes behind the developer's battle tests in a single call, so a scene can list them
 * as one module.
 */
#include "tools/tools_module.h"

#include "framework/inject/kernel.h"
#include "tools/auto_battle_facade.h"
#include "tools/battle_log_facade.h"
#include "tools/check_result_handler.h"

namespace zandrel {

void BattleTestModule(Kernel& kernel) {
  kernel.BindEach<AutoBattleFacade, AutoChallengeBattleRunner, CheckResultHandler, BattleLogFacade>();
}

}  // namespace zandrel
