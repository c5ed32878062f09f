/*
 * Ties each of the two battle record views to the template it is built from, within the given
 * kernel.
 */
#include "modes/history/battle_history_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/history/history_views.h"

namespace zandrel {

void BattleHistoryModule(Kernel& kernel) {
  BindToTemplate<BattleHistoryView>(kernel, "modes/history/history");
  BindToTemplate<BattleHistoryDetailView>(kernel, "modes/history/detail");
}

}  // namespace zandrel
