// Binds prices, currencies and the chest tables, which `ChestTablesLoader` fills. The scene must also bind the account,
// the texts and the models of heroes, arcanes and the arena.
#pragma once

namespace zandrel {

class Kernel;

void StoreModelModule(Kernel& kernel);

}  // namespace zandrel
