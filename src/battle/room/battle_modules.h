// The modules of the battle, which the main scene and the battle tutorial both carry.
#pragma once

namespace zandrel {

class Kernel;

// Comes after the modules of the network, texts, audio, dialogs, account, loading page and game data.
void BattleModules(Kernel& kernel);

}  // namespace zandrel
