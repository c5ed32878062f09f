// The battle socket's frames, and the calls that ask about battles.
#include "devserver/battle/match_server.h"
#include "devserver/battle/tutorial_battle.h"
#include "devserver/core/routes.h"
#include "devserver/social/friends.h"
#include "devserver/social/guild_war.h"
#include "net/protocols/account/status.h"
#include "net/protocols/modes/arena.h"

namespace zandrel::devserver {
namespace {

// Searches and rooms belong to the realm's one MatchServer, so all the handlers below work on the
// same set.
MatchServer& Matches(Realm& realm) { return realm.Memory<MatchServer>(); }

// Tells whether the join may go on.
template <class Answer>
bool Reply(Socket& socket, JoinError error) {
  // Each join has its own answer packet with the same two fields. A handler sends the answer
  // through here and stops if there was an error, which keeps the check and the message together.
  Send(socket, Answer{.Result = static_cast<int>(error),
                      .Reason = error == JoinError::None ? "" : Format("Join error {0}", static_cast<int>(error))});
  return error == JoinError::None;
}

// A mode that isn't offered is turned down before Admit is called, so a bad request doesn't get as
// far as the match server. NormalMode needs no entry in PlaygroundModes.
JoinError AdmitToMode(Realm& realm, Socket& socket, const std::string& playerId, BattleRoomMode mode) {
  if (mode != BattleRoomMode::NormalMode && !Contains(PlaygroundModes(), mode)) return JoinError::Unexpected;
  return Matches(realm).Admit(socket, playerId, mode);
}

void JoinMatch(Realm& realm, Socket& socket, const JoinMatchPacket& request) {
  const BattleRoomMode mode{request.BattleMode};
  // The answer goes out before the search starts, so the client has it before anything that a
  // match found at once would send.
  if (!Reply<JoinMatchResultPacket>(socket, AdmitToMode(realm, socket, request.PlayerID, mode))) return;
  Matches(realm).Search(socket,
                        {mode == BattleRoomMode::NormalMode ? GameMode::NormalGame : GameMode::Playground, mode});
}

void CancelMatch(Realm& realm, Socket& socket, const CancelMatchPacket&) {
  Matches(realm).CancelSearch(socket.PlayerId);
  // Tells whether the player is now without a room, not whether a search was stopped. If the match
  // was made just before the cancel arrived, there is a room, and the client learns that the
  // battle goes ahead.
  Send(socket, CancelMatchResultPacket{socket.PlayerId, !Matches(realm).RoomOf(socket.PlayerId)});
}

void JoinTraining(Realm& realm, Socket& socket, const JoinTutorialBattleRoomPacket& request) {
  // Done before Admit, so that the player is judged after the earlier tutorial battle has been
  // dealt with. Training leaves that battle alone.
  if (!request.IsTrainingMode) AbandonTutorialBattle(realm, request.PlayerID);
  if (!Reply<JoinTutorialBattleRoomResultPacket>(socket, Matches(realm).Admit(socket, request.PlayerID))) return;
  if (!request.IsTrainingMode) return StartTutorialBattle(realm, socket);
  Matches(realm).StartAgainst(socket, {GameMode::Training}, MakeSparringPartner(realm));
}

void JoinStronghold(Realm& realm, Socket& socket, const JoinStrongholdBattlePacket& request) {
  Account* account = realm.FindAccount(request.PlayerID);
  BattleSetup setup;
  Contender player, monster;
  // Without an account the error is set right away, so the step below, which dereferences the
  // pointer, is skipped.
  JoinError error = account ? Matches(realm).Admit(socket, request.PlayerID) : JoinError::Unexpected;
  if (error == JoinError::None) {
    // Fills in the setup and both contenders, or returns the reason why this battle can't be
    // fought. The reply waits for it, so the client gets one answer for both checks.
    error = PrepareStrongholdBattle(*account, request, setup, player, monster);
  }
  if (!Reply<JoinStrongholdBattle>(socket, error)) return;
  // The links are in the order of the contenders: the player's socket, then an empty one for the
  // monster, which has no client. The weak pointer keeps the room from holding a closed connection
  // alive.
  Matches(realm).OpenRoom(std::move(setup), {std::move(player), std::move(monster)}, {socket.weak_from_this(), {}});
}

void JoinDebugBattle(Realm& realm, Socket& socket, const JoinDebugBattlePacket& request) {
  if (!Reply<JoinDebugBattleResultPacket>(socket, Matches(realm).Admit(socket, request.PlayerID))) return;
  // Sets the mode that SetOpponentHeroes asks for before it lets a client choose the opponent's
  // cards.
  Matches(realm).StartAgainst(socket, {GameMode::DebugMode}, MakeSparringPartner(realm));
}

// In a debug battle the opponent plays the named heroes.
void SetOpponentHeroes(Realm& realm, Socket& socket, const SetAIHandPacket& request) {
  Room* room = Matches(realm).RoomOf(socket.PlayerId);
  const Rulebook& rules = RulebookOf(realm);
  const auto isKnown = [&](const AIRow& row) {
    const HeroAbility* ability = rules.Heroes.Abilities.Find(row.HeroID);
    // Levels count from 1 and the table from 0, so with ten attack values the levels 1 to 10 pass,
    // while 0 and 11 fail.
    return ability && HasIndex(ability->Attack, row.Lv - 1) && row.EvoLv <= Count(ability->Attack);
  };
  // The room is tested first, so the code after the reply can use it without another check. All
  // rows are judged before the first is applied, so one bad row leaves the opponent's heroes as
  // they were.
  const bool isAllowed =
      room && room->GetBattle().Setup.GameMode == GameMode::DebugMode &&
      std::ranges::all_of(request.Rows, [&](const AIRow& row) { return row.HeroID == 0 || isKnown(row); });
  if (!Reply<SetAIHandResultPacket>(socket, isAllowed ? JoinError::None : JoinError::Unexpected)) return;

  // The sender's own index picks the other side, so a client changes its opponent's cards and not
  // its own.
  auto& heroes = room->GetBattle()[OtherIndex(room->Find(socket.PlayerId)->Index)].Fixed.Heroes;
  // A short request leaves the remaining rows as they were, and rows past kRowCount are ignored.
  for (int index = 0; index < std::min(Count(request.Rows), kRowCount); ++index) {
    const AIRow& row = At(request.Rows, index);
    // 0 means that this row keeps its present card.
    if (row.HeroID == 0) continue;
    const auto form = row.EvoState == 0 ? HeroTransState::Normal : HeroTransState::Evolve;
    At(heroes, index) = rules.MakeHeroCard(rules.Heroes.MakeBattleHero(row.HeroID, row.Lv, row.EvoLv, form));
  }
}

void CreateFriendRoom(Realm& realm, Socket& socket, const CreateFriendBattleRoomPacket& request) {
  const BattleRoomMode mode{request.BattleMode};
  JoinError error = AdmitToMode(realm, socket, request.PlayerID, mode);
  // Only the inviter opens the room of its invitation, so that no one else waits there for the friend.
  if (error == JoinError::None && !realm.Memory<FriendBattleInvitations>().IsOpenedBy(request.RoomID, request.PlayerID))
    error = JoinError::NoSuchRoom;
  if (!Reply<CreateFriendBattleRoomResultPacket>(socket, error)) return;
  // The host waits under the invitation's RoomID, the number with which the friend's
  // JoinFriendRoom finds the room.
  Matches(realm).WaitForFriend(socket, {GameMode::FriendInvitedGame, mode}, request.RoomID);
}

void JoinFriendRoom(Realm& realm, Socket& socket, const JoinFriendBattleRoomPacket& request) {
  JoinError error = Matches(realm).Admit(socket, request.PlayerID);
  // Tried only for a player who was admitted; the one reply below carries the error of whichever
  // step failed.
  if (error == JoinError::None) error = Matches(realm).JoinFriend(socket, request.RoomID);
  Reply<JoinFriendBattleRoomResultPacket>(socket, error);
}

void CloseFriendRoom(Realm& realm, Socket& socket, const CloseFriendBattleRoomSendPacket&) {
  // A host who waits for a friend is withdrawn in the same way as a player who searches for a
  // match. If there was nothing to withdraw, the answer is NoSuchRoom.
  const bool isClosed = Matches(realm).CancelSearch(socket.PlayerId);
  Reply<CloseFriendBattleRoomResultPacket>(socket, isClosed ? JoinError::None : JoinError::NoSuchRoom);
}

void Spectate(Realm& realm, Socket& socket, const SpectateBattleSendPacket& request) {
  const JoinError error = Matches(realm).Spectate(socket, request);
  // Success is not answered from here; only an error is.
  if (error != JoinError::None) Reply<SpectateBattleResult>(socket, error);
}

void LeaveSpectating(Realm& realm, Socket& socket, const LeaveSpectatingSendPacket&) {
  Room* room = Matches(realm).RoomOf(socket.PlayerId);
  // A player can't use this frame to get out of their own battle and is told AlreadyInBattle.
  // Someone in no room gets a plain success, so sending the frame twice does no harm.
  const bool isPlaying = room && room->Find(socket.PlayerId)->IsPlayer();
  if (room && !isPlaying) room->Remove(*room->Find(socket.PlayerId));
  Reply<LeaveSpectateRecvPacket>(socket, isPlaying ? JoinError::AlreadyInBattle : JoinError::None);
}

// Only a member's latest connection speaks for them.
template <class Packet>
void PassToRoom(Realm& realm, Socket& socket, const Packet& packet) {
  Room* room = Matches(realm).RoomOf(socket.PlayerId);
  Member* member = room ? room->Find(socket.PlayerId) : nullptr;
  // After a reconnect the member's Link is the new socket, so late frames from the old one are
  // dropped. So are frames from someone who is in no room, without an answer.
  if (member && member->Link.lock().get() == &socket) room->On(*member, packet);
}

// The packet type is deduced from the handler's signature, so a route for a named function needs
// nothing but its name. A lambda has to be given the type explicitly, because deduction doesn't
// look through its conversion to a function pointer.
template <class Packet>
void Serve(Routes& routes, void (*handler)(Realm&, Socket&, const Packet&)) {
  routes.OnFrame<Packet>(Packet::kHeader, handler);
}

// Registers PassToRoom once for each packet type in the list. A new frame for use within battles
// needs an entry there and an overload of the room's On that accepts it.
template <class... Packets>
void ServeInRooms(Routes& routes) {
  (Serve(routes, PassToRoom<Packets>), ...);
}

const Feature kBattles([](Routes& routes) {
  Serve<HeartbeatPacket>(routes,
                         [](Realm&, Socket& socket, const HeartbeatPacket&) { Send(socket, HeartbeatResultPacket{}); });
  // Passes the ID from the request, since a new connection has to say which player it belongs to.
  Serve<ReconnectGamePacket>(routes, [](Realm& realm, Socket& socket, const ReconnectGamePacket& request) {
    Matches(realm).Reconnect(socket, request.PlayerID);
  });
  Serve(routes, JoinMatch);
  Serve(routes, CancelMatch);
  Serve(routes, JoinTraining);
  Serve(routes, JoinStronghold);
  Serve(routes, JoinDebugBattle);
  Serve(routes, SetOpponentHeroes);
  Serve(routes, CreateFriendRoom);
  Serve(routes, JoinFriendRoom);
  Serve(routes, CloseFriendRoom);
  Serve(routes, Spectate);
  Serve(routes, LeaveSpectating);
  ServeInRooms<IntroAnimEndSendPacket, GetRemainTimeSendPacket, SetPickCardsSendPacket, SetUpBattleRoundPacket,
               UsePokerSkillSendPacket, UseNormalSkillSendPacket, ReturnPokerCardSendPacket, EvolveHeroPacket,
               UnEvolveHeroPacket, BattleEmoticonSendPacket, SurrenderPacket, RowBattleAnimStatePacket,
               BattleAnimEndSendPacket, ResumePickCardStatePacket, ResumeRoundResultStatePacket,
               ResumeGameOverStatePacket>(routes);
  // The server knows of every strike already.
  Serve<StrikeTriggeredPacket>(routes, [](Realm&, Socket&, const StrikeTriggeredPacket&) {});
  routes.OnSocketClosed([](Realm& realm, Socket& socket) {
    // The room isn't told whose link was lost, so OnLinkLost has to find that out from its
    // members.
    if (Room* room = Matches(realm).RoomOf(socket.PlayerId)) room->OnLinkLost();
  });

  // Adds to the answer that status.cpp begins with the player's ID, so that the account code needs
  // no knowledge of the match server.
  routes.Extend<IsInBattleCommand>([](Account& account, IsInBattleResultPackage& answer) {
    answer.ConnectionState = Matches(account.GetRealm()).StateOf(account.Id());
  });
  routes.On<GetPlaygroundModeCommand>([](Account&) {
    GetPlaygroundModeResultPackage answer;
    // The same list that AdmitToMode checks against, so each mode offered here is also accepted
    // there.
    for (const BattleRoomMode mode : PlaygroundModes()) answer.AvailableModes.push_back(static_cast<int>(mode));
    return answer;
  });
  // Withdraws a deleted account from its search, so that nobody is matched with a player who no
  // longer exists.
  routes.OnEvent<AccountDeleted>(
      [](Account& account, const AccountDeleted&) { Matches(account.GetRealm()).CancelSearch(account.Id()); });
});

}  // namespace
}  // namespace zandrel::devserver
