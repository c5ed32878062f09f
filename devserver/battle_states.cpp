// Who is online and who is in a battle, by friend code; and another player for scripts, who logs in and fights.
//
//   server rival Ann              an account named Ann, offline
//   server rival Ann online       logged in, in the lobby
//   server rival Ann battle       fighting the computer, watchable; also `training`, `tutorial`, `guild-war`
//   server rival Ann offline
//   server rival Ann trophies 900
#include <set>

#include "devserver/accounts.h"
#include "devserver/battle/match_server.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/arena.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/modes/battle_records.h"

namespace zandrel::devserver {
namespace {

// The accounts that have logged in since the server started, and not left. Not saved: a restart logs all out.
struct Presence {
  std::set<std::string> LoggedIn;
};

constexpr const char* kNoBattle = "-1:-1:-1";

std::string StateOf(Realm& realm, const std::string& askedTag) {
  const std::string tag =
      askedTag.starts_with(kOnlineStatePrefix) ? askedTag.substr(kOnlineStatePrefix.size()) : askedTag;
  Account* account = realm.FindAccountByTag(tag);
  if (!account) return "Offline:" + tag;
  if (Room* room = realm.Memory<MatchServer>().RoomOf(account->Id())) {
    const Member& member = *room->Find(account->Id());
    if (member.IsPlayer() && !room->GetBattle().IsOver()) {
      return Format("{0}{1}#{2}:{3}:{4}", kOnlineStatePrefix, tag, static_cast<int>(room->GetBattle().Setup.GameMode),
                    room->Id(), member.Index);
    }
  }
  if (realm.Memory<Presence>().LoggedIn.contains(account->Id())) {
    return Format("{0}{1}#{2}", kOnlineStatePrefix, tag, kNoBattle);
  }
  return "Offline:" + tag;
}

GetPlayerBattleStatesResultPackage GetPlayerBattleStates(Account& account,
                                                         const GetPlayerBattleStatesPackage& request) {
  GetPlayerBattleStatesResultPackage answer;
  for (const std::string& tag : request.Tags) answer.States.push_back(StateOf(account.GetRealm(), tag));
  return answer;
}

Account& Rival(Realm& realm, const std::string& name) {
  for (Account* account : realm.Accounts()) {
    if (account->State<Profile>().Name == name) return *account;
  }
  Account& rival = realm.CreateAccount();
  rival.State<Profile>().Name = name;
  return rival;
}

GameMode ModeOf(const std::string& word) {
  if (word == "battle") return GameMode::NormalGame;
  if (word == "training") return GameMode::Training;
  if (word == "tutorial") return GameMode::Tutorial;
  if (word == "guild-war") return GameMode::GuildWarMode;
  throw std::invalid_argument("A rival is online, offline, or in a battle, training, tutorial or guild-war: " + word);
}

void SteerRival(Realm& realm, const Words& words) {
  if (words.empty()) throw std::invalid_argument("server rival NAME [online|offline|battle|training|...]");
  Account& rival = Rival(realm, words[0]);
  const std::string what = words.size() > 1 ? words[1] : "";
  auto& loggedIn = realm.Memory<Presence>().LoggedIn;
  if (what.empty()) return;
  if (what == "trophies") {
    AddTrophies(rival, ParseInt(At(words, 2)) - rival.State<ArenaStanding>().Trophies);
    return;
  }
  if (what == "offline") {
    loggedIn.erase(rival.Id());
    return;
  }
  loggedIn.insert(rival.Id());
  if (what == "online") return;
  const Contender player = MakePlayer(rival);
  realm.Memory<MatchServer>().OpenRoom({.GameMode = ModeOf(what)},
                                       {player, MakeComputer(realm, player.Loadout.Info.Trophies)});
}

const Feature kBattleStates([](Routes& routes) {
  routes.On<GetPlayerBattleStatesCommand>(GetPlayerBattleStates);
  routes.Extend<GetLoginDataCommand>([](Account& account, GetLoginDataResultPackage&) {
    account.GetRealm().Memory<Presence>().LoggedIn.insert(account.Id());
  });
  routes.ScriptCommand("rival", SteerRival);
});

}  // namespace
}  // namespace zandrel::devserver
