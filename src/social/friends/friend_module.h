// The friend panel's bindings.
#pragma once

namespace zandrel {

class Kernel;

void FriendPanelModule(Kernel& kernel);

}  // namespace zandrel
