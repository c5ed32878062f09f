// The bindings of the boosts' screens. Their models bind through `BoostModelModule`.
#pragma once

namespace zandrel {

class Kernel;

void ArcaneModule(Kernel& kernel);
void MasteryModule(Kernel& kernel);
// Needs `BoostModelModule` and the store's models.
void RuneModule(Kernel& kernel);

}  // namespace zandrel
