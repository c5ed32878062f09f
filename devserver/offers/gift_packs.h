// What the lobby's carousel needs of the gift packs: the tiered top-up's event, whose page leads to it.
#pragma once

#include "devserver/core/realm.h"
#include "net/protocols/offers/top_up.h"

namespace zandrel::devserver {

// The player's tiered top-up event, whose window starts at the player's first look at the offers.
TieredTopUpEventDefine TieredTopUpEventOf(Account& account);

}  // namespace zandrel::devserver
