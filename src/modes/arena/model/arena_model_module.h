// Binds the arena's tables and the player's standing. `ArenaAllDefinesLoader` fills the tables.
#pragma once

namespace zandrel {

class Kernel;

void ArenaModelModule(Kernel& kernel);

}  // namespace zandrel
