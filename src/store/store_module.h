// The store page, its sections and dialogs, and the real-money pipeline with its restore.
#pragma once

namespace zandrel {

class Kernel;

// Needs `StoreModelModule`, `ChestModule`, the awards, the lobby's pages and canvases.
void StoreModule(Kernel& kernel);

}  // namespace zandrel
