// The server's gifts' bindings.
#pragma once

namespace zandrel {

class Kernel;

void ServerGiftModule(Kernel& kernel);

}  // namespace zandrel
