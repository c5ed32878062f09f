// The bindings of a round's replay, apart from the phases' own.
#pragma once

namespace zandrel {

class Kernel;

void RoundBattleResultModule(Kernel& kernel);

}  // namespace zandrel
