// The bindings of the decks and the bags.
#pragma once

namespace zandrel {

class Kernel;

// Binds the deck models and `HeroBagParser`, which needs `HeroModelModule`, and fills the boosts' `BoostDeckHooks`.
void DeckModule(Kernel& kernel);

// Needs the models of heroes, decks, boosts, the store and the arena, the dialogs and `PlayerModifyNameModule`.
void MainHeroBagModule(Kernel& kernel);
// Needs `MainHeroBagModule`, whose menus and panels it shares.
void HeroBagModule(Kernel& kernel);
void PlayerBagModule(Kernel& kernel);
// Needs `HeroBagModule`, `ArcaneModule` and `MasteryModule`.
void CoolingDeckModule(Kernel& kernel);
// The check of a cooling team before its battle, and the dialog that asks again; the scene places the dialog.
void CoolingTeamWidgetsModule(Kernel& kernel);

}  // namespace zandrel
