// The bindings of the skins' screens. The skins' models bind through `SkinModelModule` and `SkinStoreModelModule`,
// and what makes cards and boards in a skin through `BattleSkinsModule`.
#pragma once

namespace zandrel {

class Kernel;

void SkinBagModule(Kernel& kernel);
// Binds the choice; the scene must also carry `SkinStoreModelModule` and the store's models.
void SelectHeroSkinModule(Kernel& kernel);
// Binds the page and the purchase; the scene must also carry `SkinStoreModelModule` and the store's modules.
void SkinStoreModule(Kernel& kernel);

}  // namespace zandrel
