// What a battle pays. It is paid the moment the battle is decided; claiming it only tells the client, once.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/core/realm.h"
#include "net/protocols/rewards/battle_award.h"

namespace zandrel::devserver {

struct Battle;

struct BattleTally {
  int Wins = 0;                                          // Those that paid a chest.
  int SerialWins = 0;                                    // In the arena.
  std::vector<ClaimBattleAwardResultPackage> Unclaimed;  // The last battle's, or nothing.
  RECORD(Wins, SerialWins, Unclaimed)
};

// Raised before a win's credits are paid, for a listener to raise them.
struct BattleCreditsWon {
  int& Credits;
};

// Raised on each player's account once the award has been paid.
struct BattleFinished {
  const devserver::Battle& Battle;
  int PlayerIndex = 0;
  const ClaimBattleAwardResultPackage& Award;
};

// Raised on each player's account once a round is resolved that did not end the battle.
struct RoundResolved {
  const devserver::Battle& Battle;
  int PlayerIndex = 0;
};

void PayBattleAward(Account& account, const Battle& battle, int playerIndex, std::int64_t roomId);

}  // namespace zandrel::devserver
