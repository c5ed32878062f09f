// Fights out a round in which both sides have finished. The numbers come from the client's own value engine, stepped
// in the order of the replay, so the replay ends on the values that the server sends.
#pragma once

#include "devserver/battle/rules/battle.h"

namespace zandrel::devserver {

// Leaves the battle ready for the next opening, or over.
RoundBattleResultPacket ResolveRound(Battle& battle);

}  // namespace zandrel::devserver
