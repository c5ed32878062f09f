// The game-wide constants, and the handshake that says whether the cached defines are still good.
#pragma once

#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

using GetClientDefineStatePackage = PlayerRequest;
struct GetClientDefineStateResultPackage {
  // The default falls on the side of reloading: an answer that was never filled in reads as stale.
  bool IsNewest = false;  // false: every cached define must be requested again
  RECORD(IsNewest)
};
using GetClientDefineStateCommand =
    Command<"GetClientDefineState", Server::App, GetClientDefineStatePackage, GetClientDefineStateResultPackage>;

// Tells the server that the cached defines have been renewed.
using SetClientDefineStatePackage = PlayerRequest;
using SetClientDefineStateResultPackage = ResultAnswer;
using SetClientDefineStateCommand =
    Command<"SetClientDefineState", Server::App, SetClientDefineStatePackage, SetClientDefineStateResultPackage>;

struct GameArenaDefine {
  int BasedRecordTrophy = 0;
  RECORD(BasedRecordTrophy)
};

struct GameStoreDefine {
  int GiftPackDailyRefreshTimes = 0;
  int EvolveStoreOpenArenaRank = 0;
  RECORD(GiftPackDailyRefreshTimes, EvolveStoreOpenArenaRank)
};

struct GameChestDefine {
  int MaximumChestRank = 0;
  int ClaimChestWithAdSeconds = 0;
  RECORD(MaximumChestRank, ClaimChestWithAdSeconds)
};

// One row of `GameHeroDefine::EvoUnlockLevelDefines`. The row carries its own `EvoLevel`, so find
// it by that field and not by its place in the list.
struct GameEvoUnlockLevelDefine {
  int EvoLevel = 0;
  int UnlockNormalLevel = 0;
  RECORD(EvoLevel, UnlockNormalLevel)
};

struct GameHeroDefine {
  int MaxHeroLevel = 0;
  int MaxEvoLevel = 0;
  // Empty until an answer fills it. Nothing here ties its length to `MaxEvoLevel`, so make sure
  // that a row exists before reading it.
  std::vector<GameEvoUnlockLevelDefine> EvoUnlockLevelDefines;
  RECORD(MaxHeroLevel, MaxEvoLevel, EvoUnlockLevelDefines)
};

struct GameArcaneDefine {
  int MaxArcaneLevel = 0;
  RECORD(MaxArcaneLevel)
};

struct GameAdsDefine {
  int PerHourLookTimes = 0;
  RECORD(PerHourLookTimes)
};

struct GameMainDeckDefine {
  int FirstDeckID = 0;
  int MainDeckAmount = 0;
  RECORD(FirstDeckID, MainDeckAmount)
};

struct GameContestBattleDefine {
  // Starts at a working value, unlike the zeros of the other groups, because `GameDefine` doesn't
  // read this group from the answer: 30 seconds holds unless client code sets something else.
  float SeasonEndCalculateResultSeconds = 30.0f;
  RECORD(SeasonEndCalculateResultSeconds)
};

struct GameDefine {
  GameArenaDefine ArenaDefine;
  GameStoreDefine StoreDefine;
  GameChestDefine ChestDefine;
  GameHeroDefine HeroDefine;
  GameArcaneDefine ArcaneDefine;
  GameAdsDefine AdsDefine;
  GameMainDeckDefine MainDeckDefine;
  GameContestBattleDefine ContestBattleDefine;  // the client's own: never read from the answer
  // A new group has to be named here as well as declared above, or it keeps its defaults whatever
  // the server sends. Naming `ContestBattleDefine` here would let an answer replace the client's
  // own 30 seconds.
  RECORD(ArenaDefine, StoreDefine, ChestDefine, HeroDefine, ArcaneDefine, AdsDefine, MainDeckDefine)
};

using GetGameSystemDefinePackage = PlayerRequest;
struct GetGameSystemDefineResultPackage {
  // The groups sit one level down in the answer, under the name `Defines`, so renaming this member
  // changes the record's shape.
  GameDefine Defines;
  RECORD(Defines)
};
using GetGameSystemDefineCommand =
    Command<"GetGameSystemDefine", Server::App, GetGameSystemDefinePackage, GetGameSystemDefineResultPackage>;

}  // namespace zandrel
