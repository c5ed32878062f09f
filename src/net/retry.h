// For a flow whose writes do nothing twice, such as a recorded language or tutorial step, which a failure must not
// strand behind its block.
#pragma once

#include "net/lanes.h"

namespace zandrel {

// A call that `send` makes, or that its answer leads to, read or write, goes out again when the player confirms the
// connection panel. A write that the server turned down stays failed, as any write does: the same call would only be
// turned down again. The flow then goes on through `onTurnedDown`, once the player has confirmed the panel, so that a
// refusal of what only records a value doesn't leave the player waiting.
inline void SendWithRetry(Callback<> send, Callback<> onTurnedDown = {}) {
  Inject<ProtocolLanes>()->RunWithRecovery(
      [onTurnedDown](const CallFailure& failure, const Callback<>& sendAgain) {
        if (failure.Kind == CallKind::Read || !failure.IsRefused()) return sendAgain();
        onTurnedDown();
      },
      send);
}

}  // namespace zandrel
