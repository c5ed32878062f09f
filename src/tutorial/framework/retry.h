// Keeps a failed request from stranding the player behind the tutorial's block.
#pragma once

#include "net/lanes.h"

namespace zandrel {

// A request that `send` makes, or that its answer leads to, goes out again when the player confirms the connection
// panel. The server pays each tutorial award once, so none is the worse for that.
inline void SendWithRetry(Callback<> send) {
  Inject<ProtocolLanes>()->RunWithRecovery([](CallKind, const Callback<>& sendAgain) { sendAgain(); }, send);
}

}  // namespace zandrel
