// For a flow whose writes do nothing twice, such as a recorded language or tutorial step, which a failure must not
// strand behind its block.
#pragma once

#include "net/lanes.h"

namespace zandrel {

// A call that `send` makes, or that its answer leads to, read or write, goes out again when the player confirms the
// connection panel.
inline void SendWithRetry(Callback<> send) {
  Inject<ProtocolLanes>()->RunWithRecovery([](CallKind, const Callback<>& sendAgain) { sendAgain(); }, send);
}

}  // namespace zandrel
