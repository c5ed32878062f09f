// The identity card's bindings.
#pragma once

namespace zandrel {

class Kernel;

void PlayerIdentityModule(Kernel& kernel);

}  // namespace zandrel
