// The evolution store's bindings: its screen, its confirmation, its notice and its entry on the store page.
#pragma once

namespace zandrel {

class Kernel;

// Needs `StoreModelModule`, `StoreModule` for the purchase dialog, the awards, the heroes' models, the ads, the dialogs
// and the lobby's canvases.
void EvolveStoreModule(Kernel& kernel);

}  // namespace zandrel
