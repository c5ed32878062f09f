// The bindings of everything in this folder that has state.
#pragma once

namespace zandrel {

class Kernel;

// Needs the texts and the heroes.
void BattleStateModule(Kernel& kernel);

}  // namespace zandrel
