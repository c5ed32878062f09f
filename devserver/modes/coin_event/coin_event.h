// The coin-collection event that the draw games and the event store run in: one for the whole realm, open from the
// day before the first look until two weeks after, so that its window encloses the clock.
#pragma once

#include "devserver/core/realm.h"
#include "net/protocols/modes/coin_event.h"

namespace zandrel::devserver {

const EventDefine& CoinEventOf(Realm& realm);
bool IsCoinEventRunning(Realm& realm);
// Refuses the call with `CoinEventResult::kNoCoinEvent` unless the event runs.
void RequireCoinEvent(Realm& realm);

}  // namespace zandrel::devserver
