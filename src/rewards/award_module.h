// Binds what shows any award. The scene must also bind the clock's texts and the models of the store, heroes, arcanes
// and skins.
#pragma once

namespace zandrel {

class Kernel;

void AwardModule(Kernel& kernel);

}  // namespace zandrel
