// The bindings of this folder: everything that has state, and the names and pictures of the special rules.
#pragma once

namespace zandrel {

class Kernel;

// Needs the texts and the heroes.
void BattleStateModule(Kernel& kernel);
// The names are loaded when they are first needed.
void PlaygroundModelModule(Kernel& kernel);

}  // namespace zandrel
