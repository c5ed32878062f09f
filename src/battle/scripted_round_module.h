// The bindings of rounds that a script decides.
#pragma once

namespace zandrel {

class Kernel;

// After `BattleModules`: what the replay would tell the server goes nowhere.
void ScriptedRoundModule(Kernel& kernel);

}  // namespace zandrel
