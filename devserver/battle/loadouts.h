// What an account or the computer takes into a battle, and what a mode makes of it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "devserver/battle/rules/battle.h"
#include "devserver/battle/rules/computer.h"
#include "devserver/core/realm.h"

namespace zandrel::devserver {

// One of a battle's two players.
struct Contender {
  std::string PlayerId;  // Empty for the computer.
  devserver::Loadout Loadout;
  devserver::Computer Computer;
};

const Rulebook& RulebookOf(Realm& realm);

// Goes round `heroIds` until the deck is full.
std::vector<BattleHero> MakeTeam(Realm& realm, std::span<const int> heroIds, int level);

Contender MakePlayer(Account& account);
// Its heroes, their levels and its care grow with the rank that the trophies give.
Contender MakeComputer(Realm& realm, int trophies);
Contender MakeSparringPartner(Realm& realm);
Contender MakeMonster(Realm& realm);
BattleStrongholdState MonsterStronghold();

// Some modes lend a team, or set its level.
void FitToMode(Realm& realm, Loadout& loadout, BattleRoomMode mode);
const std::vector<BattleRoomMode>& PlaygroundModes();

}  // namespace zandrel::devserver
