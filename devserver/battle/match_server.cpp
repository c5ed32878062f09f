/*
 * Brings players from a request to a seat in a running battle. Admit binds the socket to a player
 * and comes before the calls that search, wait or start, since these read the id from the socket.
 * A player who finds no opponent waits as a ticket with its own timer, until a second player, a
 * friend or that timer turns the ticket into a room through OpenRoom. Tickets and rooms live in
 * lists, so references to them hold while other entries come and go.
 */
#include "devserver/battle/match_server.h"

#include "devserver/battle/battle_script.h"
#include "devserver/heroes/heroes.h"
#include "devserver/lobby/player_options.h"
#include "devserver/social/friends.h"

namespace zandrel::devserver {
namespace {

constexpr double kFriendWaitSeconds = 60;

struct RoomCounter {
  std::int64_t LastId = 1000;
  RECORD(LastId)
};

}  // namespace

JoinError MatchServer::Admit(Socket& socket, const std::string& playerId, BattleRoomMode mode,
                             const std::optional<BattleDeck>& deck) {
  Account* account = realm_.FindAccount(playerId);
  if (!account) return JoinError::Unexpected;
  socket.PlayerId = playerId;
  // A script's refusal is spent by the first attempt that meets it: the exchange puts back 0,
  // which lets the next one through.
  if (const int refusal = std::exchange(realm_.Memory<BattleScript>().JoinRefusal, 0)) return JoinError{refusal};

  if (Room* room = RoomOf(playerId)) {
    // A spectator, or a player whose battle is decided, leaves the old room here. RoomOf returns
    // the first room that knows the id, so nobody should be in two.
    const Member& member = *room->Find(playerId);
    if (member.IsPlayer() && !room->GetBattle().IsOver()) return JoinError::AlreadyInBattle;
    room->Remove(member);
  }
  CancelSearch(playerId);
  Loadout loadout = MakePlayer(*account).Loadout;
  if (deck) loadout.Deck = *deck;
  // The mode comes before the count, since it may lend the very team that is counted. This loadout
  // serves the check alone; Player_ makes a fresh one for the battle.
  FitToMode(realm_, loadout, mode);
  return Count(loadout.Deck.Heroes) < Count(kStartingHeroes) ? JoinError::DeckNotReady : JoinError::None;
}

void MatchServer::Search(Socket& socket, BattleSetup setup, std::optional<BattleDeck> deck) {
  for (const Ticket& ticket : tickets_) {
    const bool wantsTheSame = ticket.Setup.GameMode == setup.GameMode && ticket.Setup.RoomMode == setup.RoomMode &&
                              ticket.Setup.ChallengeID == setup.ChallengeID;
    // An expired link means that the waiting socket is gone. Such a ticket is passed over but
    // stays, so that Reconnect can give it a new link. Pair_ erases the ticket, so the loop has to
    // end with it.
    if (wantsTheSame && !ticket.Link.expired()) return Pair_(ticket, socket, deck);
  }
  Ticket& ticket = Enqueue_(socket, std::move(setup));
  ticket.Deck = std::move(deck);
  // The action may hold a reference: the list never moves the ticket, and the timer belongs to the
  // ticket and stops when it is erased.
  ticket.Patience->Start(realm_.Memory<BattleScript>().SearchSeconds, [this, &ticket] { PairWithComputer_(ticket); });
}

void MatchServer::StartAgainst(Socket& socket, BattleSetup setup, Contender computer) {
  OpenRoom(std::move(setup), {Player_(socket.PlayerId), std::move(computer)}, {socket.weak_from_this(), {}});
}

void MatchServer::WaitForFriend(Socket& socket, BattleSetup setup, std::int64_t roomId) {
  Ticket& ticket = Enqueue_(socket, std::move(setup));
  ticket.FriendRoomId = roomId;
  ticket.Patience->Start(kFriendWaitSeconds, [this, playerId = socket.PlayerId] { CancelSearch(playerId); });
}

JoinError MatchServer::JoinFriend(Socket& socket, std::int64_t roomId) {
  const Ticket* ticket = FindBy(tickets_, &Ticket::FriendRoomId, roomId);
  // Whoever else names the room's number finds none.
  if (!ticket || !realm_.Memory<FriendBattleInvitations>().Admit(roomId, socket.PlayerId)) return JoinError::NoSuchRoom;
  Pair_(*ticket, socket);
  return JoinError::None;
}

bool MatchServer::CancelSearch(const std::string& playerId) {
  return tickets_.remove_if([&](const Ticket& ticket) { return ticket.PlayerId == playerId; }) > 0;
}

JoinError MatchServer::Spectate(Socket& socket, const SpectateBattleSendPacket& request) {
  Account* account = realm_.FindAccount(request.PlayerID);
  const auto room = std::ranges::find(rooms_, request.RoomID, &Room::Id);
  if (!account || !HasIndex(kPlayerIndexes, request.WatchID)) return JoinError::Unexpected;
  if (room == rooms_.end()) return JoinError::NoSuchRoom;
  if (room->GetBattle().IsOver()) return JoinError::WatchedBattleOver;
  Account* watched = realm_.FindAccount(room->PlayerAt(request.WatchID));
  if (watched && !watched->State<PlayerOptions>().IsSpectateAllowed) return JoinError::WatchingForbidden;
  if (Room* present = RoomOf(request.PlayerID)) {
    const Member& member = *present->Find(request.PlayerID);
    if (member.IsPlayer() && present == &*room) return JoinError::WatchingOwnBattle;
    if (member.IsPlayer() && !present->GetBattle().IsOver()) return JoinError::AlreadyInBattle;
    present->Remove(member);
  }
  CancelSearch(request.PlayerID);
  socket.PlayerId = request.PlayerID;
  // This answer goes first, as AddSpectator at once sends the state of the battle.
  Send(socket, SpectateBattleResult{});
  room->AddSpectator({.PlayerId = request.PlayerID,
                      .Name = MakePlayer(*account).Loadout.Info.PlayerName,
                      .Index = request.WatchID,
                      .Link = socket.weak_from_this()});
  return JoinError::None;
}

void MatchServer::Reconnect(Socket& socket, const std::string& playerId) {
  ReconnectGameResultPacket answer{.ConnectionState = StateOf(playerId)};
  socket.PlayerId = playerId;
  if (Ticket* ticket = TicketOf_(playerId)) ticket->Link = socket.weak_from_this();
  if (Room* room = BattleRoomOf_(playerId)) {
    Member& member = *room->Find(playerId);
    member.Link = socket.weak_from_this();
    // News stops until the client asks to resume, so that no event reaches it before the state
    // that it builds on.
    member.IsFollowing = false;
    answer.Role = member.Role;
    answer.Spectators = room->Spectators();
  }
  Send(socket, answer);
}

ConnectionState MatchServer::StateOf(const std::string& playerId) {
  ConnectionState state{.GameState = static_cast<int>(GameState::None)};
  if (const Ticket* ticket = TicketOf_(playerId)) {
    state.WaitingForMatch = true;
    state.GameMode = static_cast<int>(ticket->Setup.GameMode);
  } else if (Room* room = BattleRoomOf_(playerId)) {
    state.InBattle = true;
    state.GameMode = static_cast<int>(room->GetBattle().Setup.GameMode);
    state.GameState = static_cast<int>(room->State());
  }
  return state;
}

Room& MatchServer::OpenRoom(BattleSetup setup, std::array<Contender, kPlayerCount> hostAndGuest,
                            std::array<std::weak_ptr<Socket>, kPlayerCount> links, std::optional<std::int64_t> id) {
  // Rooms are dropped nowhere else: a finished, empty one stays in the list until the next battle
  // opens.
  rooms_.remove_if([](const Room& room) { return room.IsDeserted(); });
  BattleScript& script = realm_.Memory<BattleScript>();
  for (Contender& contender : hostAndGuest) FitToMode(realm_, contender.Loadout, setup.RoomMode);
  // Scripts come after the mode and so have the last word on setup and teams. Taking the list out
  // empties it, and the next battle is untouched.
  for (const auto& change : std::exchange(script.SetupChanges, {})) change(setup, hostAndGuest);

  // Drawn even if a script names the side, so the realm's random sequence advances alike. With
  // hostIndex 1, indexes is {1, 0}: the host's loadout goes to side 1 and the guest's to side 0.
  const int randomIndex = realm_.Random(0, kPlayerCount);
  const int hostIndex = std::exchange(script.PlayerIndex, {}).value_or(randomIndex);
  const std::array indexes{hostIndex, OtherIndex(hostIndex)};
  setup.MonsterIndex = OtherIndex(hostIndex);
  for (const int seat : kPlayerIndexes) At(setup.Loadouts, At(indexes, seat)) = At(hostAndGuest, seat).Loadout;

  Room& room =
      rooms_.emplace_back(realm_, id ? *id : ++realm_.State<RoomCounter>().LastId, std::move(setup), hostIndex);
  for (const int seat : kPlayerIndexes) {
    const Contender& contender = At(hostAndGuest, seat);
    if (contender.PlayerId.empty()) {
      room.SeatComputer(At(indexes, seat), contender.Computer);
    } else {
      room.SeatPlayer(At(indexes, seat), contender.PlayerId, At(links, seat));
    }
  }
  // Both sides must be seated by now: Begin sends the start to the members, and skips the intro if
  // no side is a person's.
  room.Begin();
  return room;
}

Room* MatchServer::RoomOf(const std::string& playerId) {
  for (Room& room : rooms_) {
    if (!playerId.empty() && room.Find(playerId)) return &room;
  }
  return nullptr;
}

Room* MatchServer::BattleRoomOf_(const std::string& playerId) {
  Room* room = RoomOf(playerId);
  return room && !room->Find(playerId)->LeavesAt ? room : nullptr;
}

Ticket& MatchServer::Enqueue_(Socket& socket, BattleSetup setup) {
  tickets_.push_back({socket.PlayerId, socket.weak_from_this(), std::move(setup), {}, std::make_unique<Timer>(realm_)});
  return tickets_.back();
}

// The loadout is built when the battle opens, not when the wait began, so it follows the account
// as it is now. A given deck replaces the one in this copy, not the account's.
Contender MatchServer::Player_(const std::string& playerId, const std::optional<BattleDeck>& deck) {
  Account* account = realm_.FindAccount(playerId);
  if (!account) throw std::runtime_error("The player's account is gone");
  Contender player = MakePlayer(*account);
  if (deck) player.Loadout.Deck = *deck;
  return player;
}

void MatchServer::Pair_(const Ticket& ticket, Socket& guest, const std::optional<BattleDeck>& guestDeck) {
  // A copy, because CancelSearch erases the ticket that owns the string while it still compares
  // ids. The ticket goes last, since its setup, deck and link are read until then.
  const std::string hostId = ticket.PlayerId;
  OpenRoom(ticket.Setup, {Player_(hostId, ticket.Deck), Player_(guest.PlayerId, guestDeck)},
           {ticket.Link, guest.weak_from_this()});
  CancelSearch(hostId);
}

void MatchServer::PairWithComputer_(const Ticket& ticket) {
  const Contender player = Player_(ticket.PlayerId, ticket.Deck);
  OpenRoom(ticket.Setup, {player, MakeComputer(realm_, player.Loadout.Info.Trophies)}, {ticket.Link, {}});
  CancelSearch(player.PlayerId);
}

}  // namespace zandrel::devserver
