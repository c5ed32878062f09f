// The login calendar's bindings.
#pragma once

namespace zandrel {

class Kernel;

void NoviceLoginAwardModule(Kernel& kernel);

}  // namespace zandrel
