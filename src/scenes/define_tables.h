// The tables that the main scene and the tutorial scenes all read.
#pragma once

namespace zandrel {

// Heroes, levels, the arena, boosts, chests and what a battle shows, in the current language. Throws if one is damaged.
void LoadCoreTables();

}  // namespace zandrel
