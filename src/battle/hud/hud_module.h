// Binds what the battle shows around its table.
#pragma once

namespace zandrel {

class Kernel;

// Needs the models of heroes and boosts.
void BattleHudModule(Kernel& kernel);

}  // namespace zandrel
