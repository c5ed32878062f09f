// Who is online and who is in a battle, by friend code; and another player for scripts, who logs in and fights.
//
//   server rival Ann              an account named Ann, offline
//   server rival Ann online       logged in, in the lobby
//   server rival Ann calls        its client calls now, as it does while it plays; a minute on, it is gone
//   server rival Ann battle       fighting the computer, watchable; also `training`, `tutorial`, `guild-war`
//   server rival Ann offline
//   server rival Ann trophies 900
#include <map>
#include <set>

#include "devserver/app/accounts.h"
#include "devserver/battle/match_server.h"
#include "devserver/core/routes.h"
#include "devserver/modes/arena.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/modes/battle_records.h"

namespace zandrel::devserver {
namespace {

// Who is there: a client that has called within the last minute (in the lobby it asks for invitations every 5 s), and
// an account that a script put online. Not saved: after a restart, each client is known again by its next call.
struct Presence {
  std::map<std::string, DateTime> LastCall;
  std::set<std::string> Steered;
};

constexpr double kPresentSeconds = 60;

bool IsPresent(Realm& realm, const Account& account) {
  Presence& presence = realm.Memory<Presence>();
  if (presence.Steered.contains(account.Id())) return true;
  const auto call = presence.LastCall.find(account.Id());
  return call != presence.LastCall.end() && (realm.Now() - call->second).TotalSeconds() < kPresentSeconds;
}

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
  if (IsPresent(realm, *account)) {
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
  if (words.empty()) throw std::invalid_argument("server rival NAME [online|offline|calls|battle|training|...]");
  Account& rival = Rival(realm, words[0]);
  const std::string what = words.size() > 1 ? words[1] : "";
  auto& steered = realm.Memory<Presence>().Steered;
  if (what.empty()) return;
  if (what == "trophies") {
    AddTrophies(rival, ParseInt(At(words, 2)) - rival.State<ArenaStanding>().Trophies);
    return;
  }
  if (what == "offline") {
    steered.erase(rival.Id());
    return;
  }
  if (what == "calls") {
    rival.Raise(AccountCalled{});
    return;
  }
  steered.insert(rival.Id());
  if (what == "online") return;
  const Contender player = MakePlayer(rival);
  realm.Memory<MatchServer>().OpenRoom({.GameMode = ModeOf(what)},
                                       {player, MakeComputer(realm, player.Loadout.Info.Trophies)});
}

const Feature kBattleStates([](Routes& routes) {
  routes.On<GetPlayerBattleStatesCommand>(GetPlayerBattleStates);
  routes.OnEvent<AccountCalled>([](Account& account, const AccountCalled&) {
    account.GetRealm().Memory<Presence>().LastCall[account.Id()] = account.Now();
  });
  routes.ScriptCommand("rival", SteerRival);
});

}  // namespace
}  // namespace zandrel::devserver
