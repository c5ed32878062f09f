// What the match server asks of the guild war.
#pragma once

#include "battle/model/records/client_packets.h"
#include "devserver/battle/loadouts.h"
#include "devserver/battle/match_server.h"
#include "devserver/social/war_records.h"

namespace zandrel::devserver {

// Checks the phase, the stronghold and the deck, which must be the player's own rested guild deck; then fills the
// battle and its two sides. The player's guild and tag come from the account, never from the request.
JoinError PrepareStrongholdBattle(Account& account, const JoinStrongholdBattlePacket& request, BattleSetup& setup,
                                  Contender& player, Contender& monster);

}  // namespace zandrel::devserver
