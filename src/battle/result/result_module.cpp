/*
 * Binds what the phases of a round's replay share: the facade, the phase tables, and the screen,
 * music, resume and tween handlers.
 */
#include "battle/result/result_module.h"

#include "battle/result/battle_info_parser.h"
#include "battle/result/replay_phases.h"
#include "battle/result/round_battle_result_facade.h"
#include "battle/result/screen_handlers.h"
#include "battle/result/tween_group.h"
#include "battle/result/tween_handler.h"
#include "framework/inject/kernel.h"

namespace zandrel {

void RoundBattleResultModule(Kernel& kernel) {
  // ReplayPhases looks up its handlers in its constructor, so the phases' own bindings must exist
  // before it is created.
  kernel.BindEach<RoundBattleResultSetting, RoundBattleResultFacade, ReplayPhases>();
  kernel
      .BindEach<RoundBattleResultBGMHandler, RoundBattleNetworkRecoveryHandler, RoundBattleResultStartProcessHandler>();
  kernel.BindEach<PlayerBattleInfoParser, RowBattleInfoBuilder, RoundBattleResultTweenHandler,
                  PlayerBattleResultInfoTweenGroup>();
}

}  // namespace zandrel
