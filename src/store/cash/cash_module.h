// The real-money purchases' bindings: the purchase by cash and the restore of what was paid and never delivered.
#pragma once

namespace zandrel {

class Kernel;

// Needs `StoreModelModule`, `StoreModule`, the offers' and the skin store's modules, the app's services and the lobby's
// canvases.
void CashModule(Kernel& kernel);

}  // namespace zandrel
