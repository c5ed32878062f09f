// Binds prices, currencies, the chest tables, which `ChestTablesLoader` fills, and the goods that awards are shown as.
// The scene must also bind the account, the texts, the awards and the models of heroes, arcanes and the arena.
#pragma once

namespace zandrel {

class Kernel;

void StoreModelModule(Kernel& kernel);

}  // namespace zandrel
