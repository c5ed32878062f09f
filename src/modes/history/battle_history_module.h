// The battle records' bindings.
#pragma once

namespace zandrel {

class Kernel;

// Binds the list of records and the detail of a battle.
void BattleHistoryModule(Kernel& kernel);

}  // namespace zandrel
