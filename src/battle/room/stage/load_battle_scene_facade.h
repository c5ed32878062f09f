// Builds the battle's canvas, once for each scene: makes every battle view, stacks it and sets it up.
#pragma once

namespace zandrel {

class LoadBattleSceneFacade {
 public:
  void BuildObject();
};

}  // namespace zandrel
