/*
 * Starts the battle records by handing the opening to the handler.
 */
#include "modes/history/battle_history_facade.h"

#include "modes/history/battle_history_handlers.h"

namespace zandrel {

BattleHistoryFacade::BattleHistoryFacade() = default;

void BattleHistoryFacade::OpenPanel() { builder_->BuildContent(); }

}  // namespace zandrel
