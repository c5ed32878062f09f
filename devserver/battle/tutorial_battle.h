// The battle with which a new player's training ends: short, against a frail partner, and with a kind first deal.
#pragma once

#include <string>

#include "devserver/core/realm.h"
#include "devserver/core/socket.h"

namespace zandrel::devserver {

// For a player who has been admitted.
void StartTutorialBattle(Realm& realm, Socket& socket);
// The tutorial's scene re-enters no battle after a restart, so one that was left must not bar the next.
void AbandonTutorialBattle(Realm& realm, const std::string& playerId);

}  // namespace zandrel::devserver
