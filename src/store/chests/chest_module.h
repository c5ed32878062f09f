// The chests' bindings.
#pragma once

namespace zandrel {

class Kernel;

// Needs `StoreModelModule`, `AwardModule`, the dialogs and the lobby's canvases, and nothing else of the lobby.
void ChestModule(Kernel& kernel);

}  // namespace zandrel
