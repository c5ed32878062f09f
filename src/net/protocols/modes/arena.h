// The player's place on the arena ladder, the trophy road, and the playground's open modes.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

using GetArenaRankPackage = PlayerRequest;
// `HighestTrophies` is kept beside `Trophies` so that the player's best stays known after the
// current figure falls.
struct GetArenaRankResultPackage {
  std::string PlayerID;
  int Rank = 0;
  int Trophies = 0;
  int HighestTrophies = 0;
  RECORD(PlayerID, Rank, Trophies, HighestTrophies)
};
using GetArenaRankCommand = Command<"Player/GetArenaRank", Server::App, GetArenaRankPackage, GetArenaRankResultPackage>;

using GetArenaAwardInfoPackage = PlayerRequest;
struct GetArenaAwardInfoResultPackage {
  std::string PlayerID;
  int ClaimIndex = 0;  // the last trophy-road award claimed
  RECORD(PlayerID, ClaimIndex)
};
using GetArenaAwardInfoCommand =
    Command<"Player/GetArenaAwardInfo", Server::App, GetArenaAwardInfoPackage, GetArenaAwardInfoResultPackage>;

// Claims go in order: an award that does not follow the last one claimed is answered with
// `kNotNext`, so a caller with several awards due sends one request after another.
struct ClaimArenaAwardPackage {
  std::string PlayerID;
  int ClaimIndex = 0;
  int SelectIndex = 0;  // the hero chosen, where the award offers several
  RECORD(PlayerID, ClaimIndex, SelectIndex)
};
// The codes start at 1, so none of them can be mistaken for a zero `Result`.
struct ClaimArenaAwardResult {
  static constexpr int kNotNext = 1;
  static constexpr int kNotReached = 2;
  // Answers a `SelectIndex` that matches none of the heroes the award offers.
  static constexpr int kNoSuchChoice = 3;
};
using ClaimArenaAwardResultPackage = PlayerAppliedAwardsAnswer;
using ClaimArenaAwardCommand =
    Command<"Player/ClaimArenaAward", Server::App, ClaimArenaAwardPackage, ClaimArenaAwardResultPackage>;

using IsNovicePlayerPackage = PlayerRequest;
struct IsNovicePlayerResultPackage {
  bool NovicePlayer = false;
  RECORD(NovicePlayer)
};
using IsNovicePlayerCommand =
    Command<"IsNovicePlayer", Server::App, IsNovicePlayerPackage, IsNovicePlayerResultPackage>;

using GetPlaygroundModePackage = PlayerRequest;
struct GetPlaygroundModeResultPackage {
  // The values are plain ints, so a number that `BattleRoomMode` does not name can arrive and must
  // not break the reader. An empty list means that no mode is open.
  std::vector<int> AvailableModes;  // the BattleRoomMode values open now
  RECORD(AvailableModes)
};
using GetPlaygroundModeCommand =
    Command<"GetPlaygroundMode", Server::App, GetPlaygroundModePackage, GetPlaygroundModeResultPackage>;

}  // namespace zandrel
