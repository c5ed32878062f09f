// The tiered top-up's bindings.
#pragma once

namespace zandrel {

class Kernel;

// The panel, over the lobby.
void TieredTopUpEventModule(Kernel& kernel);

}  // namespace zandrel
