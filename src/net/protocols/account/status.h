// What the servers say about themselves: the oldest playable build, maintenance, the time, and a battle under way.
#pragma once

#include <string>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct GetServerStatusPackage {
  RECORD()
};
struct GetServerStatusResultPackage {
  int AvailableClientVersion = 0;  // the lowest build number that may still play
  RECORD(AvailableClientVersion)
};
using GetServerStatusCommand =
    Command<"GetServerStatus", Server::Login, GetServerStatusPackage, GetServerStatusResultPackage>;

struct GetMaintenanceStatusPackage {
  std::string Lang;
  RECORD(Lang)
};
struct GetMaintenanceStatusResultPackage {
  bool Maintaining = false;
  bool Scheduled = false;  // a maintenance is planned for StartTime
  std::string StartTime;
  std::string Description;
  RECORD(Maintaining, Scheduled, StartTime, Description)
};
using GetMaintenanceStatusCommand =
    Command<"GetMaintenanceStatus", Server::Login, GetMaintenanceStatusPackage, GetMaintenanceStatusResultPackage>;

struct GetServerTimePackage {
  std::string PlayerID;
  std::string DeviceID;
  RECORD(PlayerID, DeviceID)
};
struct GetServerTimeResultPackage {
  std::string ServerCurrentTime;
  bool ReLoginNeeded = false;  // the player must log in again
  RECORD(ServerCurrentTime, ReLoginNeeded)
};
using GetServerTimeCommand = Command<"GetServerTime", Server::App, GetServerTimePackage, GetServerTimeResultPackage>;

using IsInBattlePackage = PlayerRequest;
struct IsInBattleResultPackage {
  std::string PlayerID;
  zandrel::ConnectionState ConnectionState;
  RECORD(PlayerID, ConnectionState)
};
using IsInBattleCommand = Command<"IsInBattle", Server::Match, IsInBattlePackage, IsInBattleResultPackage>;
// The same question for polling, without the connection views.
using IsInBattleNoResponseRequiredCommand =
    Command<"IsInBattle", Server::Match, IsInBattlePackage, IsInBattleResultPackage, Lane::NoResponse>;

}  // namespace zandrel
