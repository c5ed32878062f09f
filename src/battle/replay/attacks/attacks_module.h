// Binds the replay's attack phases and their views.
#pragma once

namespace zandrel {

class Kernel;

void ReplayAttacksModule(Kernel& kernel);

}  // namespace zandrel
