// The player's heroes: their levels and evolutions, and the one who stands in the lobby.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct HeroUpgradeRequest {
  std::string PlayerID;
  int HeroID = 0;
  std::string DK;  // the request code, made from the hero id
  RECORD(PlayerID, HeroID, DK)
};

// The `Result` of the three upgrades, "LevelUpHero", "UnlockEvoHero" and "EvoLevelUpHero"; each has a code of its own
// for a hero whose level is too low to evolve further.
struct HeroUpgradeResult {
  static constexpr int kUnknownFailure = -1;  // a hero that the player lacks among them
  static constexpr int kNotEnoughEvolutionStones = -2;
  static constexpr int kNotEnoughExp = -3;
  static constexpr int kNotEnoughCredits = -4;
  static constexpr int kNoSuchStep = -6;
  static constexpr int kBadRequestCode = -8;
};

struct HeroState {
  int HeroID = 0;
  int Rank = 0;
  bool Owned = false;
  int Lv = 0;
  bool EvoOwned = false;
  int EvoLv = 0;
  int CurrentExp = 0;
  RECORD(HeroID, Rank, Owned, Lv, EvoOwned, EvoLv, CurrentExp)
};

using GetPlayerAllHeroesInfoPackage = PlayerRequest;
struct GetPlayerAllHeroesInfoResultPackage {
  std::string PlayerID;
  std::vector<HeroState> HeroStates;
  RECORD(PlayerID, HeroStates)
};
using GetPlayerAllHeroesInfoCommand =
    Command<"GetPlayerAllHeroesInfo", Server::App, GetPlayerAllHeroesInfoPackage, GetPlayerAllHeroesInfoResultPackage>;

using LevelUpHeroPackage = HeroUpgradeRequest;
struct LevelUpHeroResultPackage {
  std::string PlayerID;
  int HeroID = 0;
  int Lv = 0;
  int CurrentExp = 0;
  int Result = 0;  // `HeroUpgradeResult`
  RECORD(PlayerID, HeroID, Lv, CurrentExp, Result)
};
using LevelUpHeroCommand = Command<"LevelUpHero", Server::App, LevelUpHeroPackage, LevelUpHeroResultPackage>;

using UnlockEvoHeroPackage = HeroUpgradeRequest;
struct UnlockEvoHeroResult {
  static constexpr int kHeroLevelNotEnough = -7;
};
struct UnlockEvoHeroResultPackage {
  int Result = 0;  // `HeroUpgradeResult`, `UnlockEvoHeroResult`
  int Lv = 0;
  int CurrentExp = 0;
  RECORD(Result, Lv, CurrentExp)
};
using UnlockEvoHeroCommand = Command<"UnlockEvoHero", Server::App, UnlockEvoHeroPackage, UnlockEvoHeroResultPackage>;

using EvoLevelUpHeroPackage = HeroUpgradeRequest;
struct EvoLevelUpHeroResult {
  static constexpr int kHeroLevelNotEnough = -5;
};
using EvoLevelUpHeroResultPackage = UnlockEvoHeroResultPackage;  // `HeroUpgradeResult`, `EvoLevelUpHeroResult`
using EvoLevelUpHeroCommand =
    Command<"EvoLevelUpHero", Server::App, EvoLevelUpHeroPackage, EvoLevelUpHeroResultPackage>;

struct SetSingleHeroEvoStatePackage {
  std::string PlayerID;
  int DeckID = 0;
  int SlotIndex = 0;
  HeroTransState EvoState = HeroTransState::Normal;
  RECORD(PlayerID, DeckID, SlotIndex, EvoState)
};
using SetSingleHeroEvoStateResultPackage = ResultAnswer;
using SetSingleHeroEvoStateCommand =
    Command<"SetSingleHeroEvoState", Server::App, SetSingleHeroEvoStatePackage, SetSingleHeroEvoStateResultPackage>;

struct SetLobbyHeroPackage {
  std::string PlayerID;
  int HeroId = 0;  // with a small d, unlike every other call
  RECORD(PlayerID, HeroId)
};
using SetLobbyHeroResultPackage = ResultAnswer;
using SetLobbyHeroCommand = Command<"SetLobbyHero", Server::App, SetLobbyHeroPackage, SetLobbyHeroResultPackage>;

using GetLobbyHeroPackage = PlayerRequest;
struct GetLobbyHeroResultPackage {
  int AvatarID = 0;
  RECORD(AvatarID)
};
using GetLobbyHeroCommand = Command<"GetLobbyHero", Server::App, GetLobbyHeroPackage, GetLobbyHeroResultPackage>;

}  // namespace zandrel
