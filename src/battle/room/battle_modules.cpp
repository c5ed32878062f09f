#include "battle/room/battle_modules.h"

#include "battle/link/link_modules.h"
#include "battle/model/battle_state_module.h"
#include "battle/result/result_module.h"
#include "battle/room/battle_room_module.h"
#include "battle/room/stage/battle_background.h"
#include "framework/inject/kernel.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {
namespace {

constexpr SceneInjectModule kBattleModules[] = {
    BattleStateModule, EnterBattleRoomModule, BattleStageModule, BattleSkinsModule,

    NetworkModule, ProtocolModule,

    // TODO(battle/deploy): the deploy phase's modules

    RoundBattleResultModule,

    // TODO(battle/replay): the replay's modules and view pools

    // TODO(battle/hud): the modules of the panels, buffs, chat and details
};

}  // namespace

void BattleModules(Kernel& kernel) {
  for (const SceneInjectModule load : kBattleModules) load(kernel);
}

}  // namespace zandrel
