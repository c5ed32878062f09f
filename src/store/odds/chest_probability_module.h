// The chests' odds' bindings: the button on the store page, the list of chests and the odds of one.
#pragma once

namespace zandrel {

class Kernel;

// Needs `StoreModelModule`, the models of heroes, arcanes and the arena, and the lobby's canvases.
void ChestProbabilityModule(Kernel& kernel);

}  // namespace zandrel
