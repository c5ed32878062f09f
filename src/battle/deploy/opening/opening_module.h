// Binds a round's opening, and what follows a round after a reconnection or for a spectator.
#pragma once

namespace zandrel {

class Kernel;

void DeployOpeningModule(Kernel& kernel);

}  // namespace zandrel
