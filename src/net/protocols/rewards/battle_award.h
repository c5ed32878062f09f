// The award that ends every battle.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

using BattleAwardDefine = PlainAwardDefine;

struct OtherInfo {
  int TotalDamage = 0;
  RECORD(TotalDamage)
};

using ClaimBattleAwardPackage = PlayerRequest;
// The request is a `PlayerRequest` with no field of its own for a battle, so it is from `RoomID`
// here that the caller learns which battle the award belongs to.
struct ClaimBattleAwardResultPackage {
  std::string PlayerID;
  int RoomID = 0;
  int GameMode = 0;      // a GameMode
  int BattleResult = 0;  // a BattleResultType
  int Trophy = 0;
  int SeasonPassExp = 0;
  int Bead = 0;
  std::vector<BattleAwardDefine> Awards;
  // Qualified because the member has the same name as its type.
  zandrel::OtherInfo OtherInfo;
  RECORD(PlayerID, RoomID, GameMode, BattleResult, Trophy, SeasonPassExp, Bead, Awards, OtherInfo)
};
using ClaimBattleAwardCommand =
    Command<"ClaimBattleAward", Server::App, ClaimBattleAwardPackage, ClaimBattleAwardResultPackage>;

}  // namespace zandrel
