// The bundle of player data that the main scene starts with.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/shapes.h"
#include "net/protocols/lobby/notifications.h"
#include "net/protocols/rewards/season_pass.h"

namespace zandrel {

// Gathers what the main scene needs about the player into one answer, so that a single command
// replaces a call for each part. The small structs group the name, master level and arena figures,
// while the season pass, currency and notices reuse the types of their own headers, so a change to
// one of those also changes this bundle.
struct NameInfo {
  std::string Name;
  int AvatarID = 0;
  std::string PlayerTag;  // the friend code
  RECORD(Name, AvatarID, PlayerTag)
};

struct MasterInfo {
  int Lv = 0;
  int Exp = 0;
  RECORD(Lv, Exp)
};

struct ArenaInfo {
  int Area = 0;
  int Rank = 0;
  int Trophies = 0;
  int HighestTrophies = 0;
  int ClaimIndex = 0;  // the last trophy-road award claimed
  RECORD(Area, Rank, Trophies, HighestTrophies, ClaimIndex)
};

using GetLoginDataPackage = PlayerRequest;
struct GetLoginDataResultPackage {
  bool IsNewPlayer = false;
  bool IsReturningPlayer = false;
  bool HasNoviceLoginAward = false;
  zandrel::NameInfo NameInfo;
  zandrel::MasterInfo MasterInfo;
  zandrel::ArenaInfo ArenaInfo;
  zandrel::SeasonPassInfo SeasonPassInfo;
  zandrel::Currency Currency;
  // The `E` of each notice is what `DismissNotification` takes in its `Epochs`, so a notice from
  // this bundle can be dismissed without fetching the list again.
  std::vector<Notify> Notifications;
  RECORD(IsNewPlayer, IsReturningPlayer, HasNoviceLoginAward, NameInfo, MasterInfo, ArenaInfo, SeasonPassInfo, Currency,
         Notifications)
};
using GetLoginDataCommand = Command<"GetLoginData", Server::App, GetLoginDataPackage, GetLoginDataResultPackage>;

}  // namespace zandrel
