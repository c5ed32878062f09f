/*
 * Binds the facade that shows a missed battle result, and the lazy view factory from which that
 * facade gets its panel.
 */
#include "battle/result/reissue_battle_result_module.h"

#include "battle/result/reissue_battle_result_facade.h"
#include "battle/result/reissue_battle_result_views.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void ReissueBattleResultModule(Kernel& kernel) {
  kernel.BindEach<ReissueBattleResultFacade>();
  BindToLazyViewFactory<ReissueBattleResultView, ReissueBattleResultCanvasAttr>(kernel, "rewards/missed_result");
}

}  // namespace zandrel
