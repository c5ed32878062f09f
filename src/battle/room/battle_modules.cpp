/*
 * Fills one kernel with the battle's bindings by running a compile-time table of module functions
 * over it, from top to bottom.
 */
#include "battle/room/battle_modules.h"

#include "battle/deploy/deploy_module.h"
#include "battle/hud/hud_module.h"
#include "battle/link/link_modules.h"
#include "battle/model/battle_state_module.h"
#include "battle/replay/attacks/attacks_module.h"
#include "battle/replay/replay_module.h"
#include "battle/result/result_module.h"
#include "battle/room/battle_room_module.h"
#include "framework/inject/kernel.h"
#include "skins/widgets/battle_skins_module.h"

namespace zandrel {
namespace {

// clang-format off
constexpr SceneInjectModule kBattleModules[] = {
    BattleStateModule,
    BattleSkinsModule,
    PlaygroundModelModule,
    NetworkModule,
    ProtocolModule,
    EnterBattleRoomModule,
    BattleStageModule,
    BattleSystemModule,
    SearchOpponentModule,

    DeployModelModule,
    DeployDeckCardModule,

    RoundBattleResultModule,

    RoundReplayModule,
    ReplayAttacksModule,

    BattleHudModule,
};
// clang-format on

}  // namespace

// Being in the table is all a module needs to be loaded here, and its place there decides when it
// runs. The kernel is passed by reference, so the modules all add to the caller's own.
void BattleModules(Kernel& kernel) {
  for (const SceneInjectModule load : kBattleModules) load(kernel);
}

}  // namespace zandrel
