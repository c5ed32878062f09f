/*
 * Binds the card and board skin classes to the kernel in a single call.
 */
#include "skins/widgets/battle_skins_module.h"

#include "framework/inject/kernel.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {

void BattleSkinsModule(Kernel& kernel) {
  kernel
      .BindEach<PokerSkinAssetRepository, PokerCardSkinParser, SkillBoardSkinAssetRepository, SkillBoardSkinBuilder>();
}

}  // namespace zandrel
