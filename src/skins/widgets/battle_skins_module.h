// The bindings of what makes playing cards and skill boards in a skin.
#pragma once

namespace zandrel {

class Kernel;

// Binds the asset repositories and builders of skin_assets.h. The scene must also carry `SkinModelModule`; in a battle,
// `BattleStateModule` tells the skin of each side.
void BattleSkinsModule(Kernel& kernel);

}  // namespace zandrel
