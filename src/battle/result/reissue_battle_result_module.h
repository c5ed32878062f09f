// The bindings of the result of a battle that ended while the player was cut off.
#pragma once

namespace zandrel {

class Kernel;

void ReissueBattleResultModule(Kernel& kernel);

}  // namespace zandrel
