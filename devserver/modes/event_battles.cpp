// Event battles: a battle that an event's page starts ("Redirect;Battle;ID"), against the event's champion, a computer
// as strong as the player's rank. Each event is open for a window of days; the harvest festival's champion stands as
// long as the festival's page, from the realm's first day.
#include <algorithm>

#include "battle/model/records/client_packets.h"
#include "battle/model/records/server_packets.h"
#include "devserver/app/accounts.h"
#include "devserver/battle/loadouts.h"
#include "devserver/battle/match_server.h"
#include "devserver/core/routes.h"
#include "devserver/modes/arena.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel::devserver {
namespace {

constexpr int kHarvestChampion = 160;
constexpr int kFestivalDays = 60;

struct EventBattle {
  int EventID = 0;
  DateTime Start, End;
  RECORD(EventID, Start, End)
};

struct EventBattles {
  bool IsSeeded = false;
  std::vector<EventBattle> Events;
  RECORD(IsSeeded, Events)
};

std::vector<EventBattle>& EventsOf(Realm& realm) {
  EventBattles& battles = realm.State<EventBattles>();
  if (!std::exchange(battles.IsSeeded, true)) {
    const DateTime today = realm.Now().Date();
    battles.Events = {{kHarvestChampion, today, today.AddDays(kFestivalDays)}};
  }
  return battles.Events;
}

// Why the account may not fight the event's battle now, as the join's answer says it; empty when it may.
std::string ReasonNotToFight(Realm& realm, int eventId) {
  const std::vector<EventBattle>& events = EventsOf(realm);
  const auto found = std::ranges::find(events, eventId, &EventBattle::EventID);
  if (found == events.end()) return Format("Event battle {0} is unknown", eventId);
  const DateTime now = realm.Now();
  if (now < found->Start || now >= found->End) return Format("Event battle {0} is not running", eventId);
  return {};
}

void JoinEventBattle(Realm& realm, Socket& socket, const JoinEventBattlePacket& request) {
  MatchServer& matches = realm.Memory<MatchServer>();
  Account* account = realm.FindAccount(request.PlayerID);
  const JoinError error = matches.Admit(socket, request.PlayerID);
  std::string reason = error == JoinError::None ? ReasonNotToFight(realm, request.EventID)
                                                : Format("Event battle join refused: {0}", static_cast<int>(error));
  if (!account || !reason.empty()) {
    const JoinError refusal = error == JoinError::None ? JoinError::Unexpected : error;
    Send(socket, JoinMatchResultPacket{.PlayerID = request.PlayerID,
                                       .BattleMode = static_cast<int>(BattleRoomMode::Undefined),
                                       .Result = static_cast<int>(refusal),
                                       .Reason = std::move(reason)});
    return;
  }
  const BattleSetup setup{.GameMode = GameMode::EventBattleMode, .RoomMode = BattleRoomMode::Undefined};
  matches.StartAgainst(socket, setup, MakeComputer(realm, account->State<ArenaStanding>().Trophies));
}

// server event-battle ID end: the event's window closes now. server event-battle ID SECONDS: it is open from now for
// that long.
void SetEventBattle(Realm& realm, const Words& words) {
  std::vector<EventBattle>& events = EventsOf(realm);
  const int eventId = ParseInt(At(words, 0));
  auto found = std::ranges::find(events, eventId, &EventBattle::EventID);
  if (found == events.end()) found = events.insert(events.end(), {eventId});
  if (At(words, 1) == "end") {
    found->End = realm.Now();
    return;
  }
  found->Start = realm.Now();
  found->End = realm.Now().AddSeconds(std::stod(At(words, 1)));
}

const Feature kEventBattles([](Routes& routes) {
  routes.OnFrame<JoinEventBattlePacket>(JoinEventBattlePacket::kHeader, JoinEventBattle);
  routes.ScriptCommand("event-battle", SetEventBattle);
});

}  // namespace
}  // namespace zandrel::devserver
