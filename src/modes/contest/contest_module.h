// Binds the contest's classes in the main scene.
#pragma once

namespace zandrel {

class Kernel;

void ContestBattleModule(Kernel& kernel);

}  // namespace zandrel
