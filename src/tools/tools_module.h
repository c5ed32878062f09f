// The developer's tools' bindings.
#pragma once

namespace zandrel {

class Kernel;

// The auto battle, its challenge runner, the rounds' checker and the battle log.
void BattleTestModule(Kernel& kernel);

}  // namespace zandrel
