// The store page, its sections and its dialogs.
#pragma once

namespace zandrel {

class Kernel;

// Needs `StoreModelModule`, `ChestModule`, `EvolveStoreModule`, the awards, the lobby's pages and canvases.
void StoreModule(Kernel& kernel);

}  // namespace zandrel
