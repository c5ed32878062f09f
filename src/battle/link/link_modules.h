// The bindings of the battle link. Both modules need BattleStateModule, the account and the dialogs.
#pragma once

namespace zandrel {

class Kernel;

// The socket, the heartbeat, the recovery and their view.
void NetworkModule(Kernel& kernel);
// The messages and their log.
void ProtocolModule(Kernel& kernel);

}  // namespace zandrel
