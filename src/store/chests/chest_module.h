// The chests' bindings, and the specific-hero chest's.
#pragma once

namespace zandrel {

class Kernel;

// Needs `StoreModelModule`, `AwardModule`, the dialogs and the lobby's canvases, and nothing else of the lobby.
void ChestModule(Kernel& kernel);

// The specific-hero chest that the store sells, and its dialog. Needs `ChestModule`, the currency bar and the dialogs.
void SpecificHeroChestModule(Kernel& kernel);

}  // namespace zandrel
