// The rotating-stock stores' bindings.
#pragma once

namespace zandrel {

class Kernel;

// Binds the models, steps, screen and purchase; the scene must also carry the store's and the chests' modules.
void CoolingStoreModule(Kernel& kernel);

}  // namespace zandrel
