// The server's time, its maintenance, the oldest playable build, and whether a client's cached defines are current.
#include "net/protocols/account/status.h"

#include <set>

#include "devserver/core/routes.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"
#include "net/protocols/account/defines.h"

namespace zandrel::devserver {
namespace {

// One for the whole realm, with players told apart by account ID in the two sets. An ID leaves
// MustLogInAgain as soon as it is reported, while one in HaveCurrentDefines stays until the
// "old-defines" state takes it out.
struct Status {
  int OldestBuild = 0;
  // Without a value no maintenance is planned, and MaintenanceText is not read.
  std::optional<DateTime> MaintenanceStart;
  std::string MaintenanceText;
  std::set<std::string> MustLogInAgain;
  // Not saved, since the content may have changed by the next start.
  std::set<std::string> HaveCurrentDefines;
};

// With a start 60 seconds ahead the answer is Scheduled for those 60 seconds, then Maintaining
// from that moment on. Time alone doesn't end it; the script command's "off" does.
GetMaintenanceStatusResultPackage GetMaintenanceStatus(Realm& realm) {
  const Status& status = realm.Memory<Status>();
  if (!status.MaintenanceStart) return {};
  const bool hasBegun = *status.MaintenanceStart <= realm.Now();
  return {.Maintaining = hasBegun,
          .Scheduled = !hasBegun,
          .StartTime = TimeText(*status.MaintenanceStart),
          .Description = status.MaintenanceText};
}

GetServerTimeResultPackage GetServerTime(Realm& realm, const GetServerTimePackage& request) {
  // The erase returns how many IDs it removed, so the player is told to sign in again once, and
  // the next request gets false.
  return {.ServerCurrentTime = TimeText(realm.Now()),
          .ReLoginNeeded = realm.Memory<Status>().MustLogInAgain.erase(request.PlayerID) > 0};
}

// server maintenance SECONDS_FROM_NOW "TEXT", or: server maintenance off
void SetMaintenance(Realm& realm, const Words& words) {
  Status& status = realm.Memory<Status>();
  // The old text may stay, since GetMaintenanceStatus looks at the start first.
  if (At(words, 0) == "off") return status.MaintenanceStart.reset();
  // 0 seconds begins the maintenance at once, because a start equal to the present time counts as
  // begun.
  status.MaintenanceStart = realm.Now().AddSeconds(ParseDouble(At(words, 0)));
  status.MaintenanceText = At(words, 1);
}

Status& StatusOf(Account& account) { return account.GetRealm().Memory<Status>(); }

const Feature kStatus([](Routes& routes) {
  routes.On<GetServerStatusCommand>(
      [](Realm& realm) { return GetServerStatusResultPackage{realm.Memory<Status>().OldestBuild}; });
  routes.On<GetMaintenanceStatusCommand>(GetMaintenanceStatus);
  routes.On<GetServerTimeCommand>(GetServerTime);
  // The match server extends this answer with the player's battle.
  routes.On<IsInBattleCommand>([](Account& account) { return IsInBattleResultPackage{.PlayerID = account.Id()}; });
  // False until the client has sent SetClientDefineStateCommand since the server started.
  routes.On<GetClientDefineStateCommand>([](Account& account) {
    return GetClientDefineStateResultPackage{StatusOf(account).HaveCurrentDefines.contains(account.Id())};
  });
  routes.On<SetClientDefineStateCommand>([](Account& account) {
    StatusOf(account).HaveCurrentDefines.insert(account.Id());
    return ResultAnswer{};
  });

  routes.ScriptCommand("maintenance", SetMaintenance);
  routes.ScriptCommand("oldest-build", [](Realm& realm, const Words& words) {
    realm.Memory<Status>().OldestBuild = ParseInt(At(words, 0));
  });
  // Takes effect at the next GetServerTime that carries this player's ID.
  routes.AccountState("relogin", [](Account& account) { StatusOf(account).MustLogInAgain.insert(account.Id()); });
  routes.AccountState("old-defines",
                      [](Account& account) { StatusOf(account).HaveCurrentDefines.erase(account.Id()); });
});

}  // namespace
}  // namespace zandrel::devserver
