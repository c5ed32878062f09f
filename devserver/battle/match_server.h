// Finds opponents, opens rooms, and hands each frame to the room of its sender. Get it with
// `realm.Memory<MatchServer>()`; like the rooms, it is not saved.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "devserver/battle/room.h"

namespace zandrel::devserver {

// A player who waits for an opponent.
struct Ticket {
  std::string PlayerId;
  std::weak_ptr<Socket> Link;
  BattleSetup Setup;
  std::optional<std::int64_t> FriendRoomId;  // Only the invited friend is let in.
  std::unique_ptr<Timer> Patience;
  std::optional<BattleDeck> Deck;  // A mode's own deck, in place of the current main deck.
};

class MatchServer {
 public:
  explicit MatchServer(Realm& realm) : realm_(realm) {}

  // Whether the player may start a battle. The socket is theirs from then on.
  // Checks the deck that will fight: a mode's own, else the current main deck.
  JoinError Admit(Socket& socket, const std::string& playerId, BattleRoomMode mode = BattleRoomMode::NormalMode,
                  const std::optional<BattleDeck>& deck = {});

  // For a player who has been admitted.
  // A mode that fights with a deck of its own gives it.
  void Search(Socket& socket, BattleSetup setup, std::optional<BattleDeck> deck = {});
  void StartAgainst(Socket& socket, BattleSetup setup, Contender computer);
  void WaitForFriend(Socket& socket, BattleSetup setup, std::int64_t roomId);
  JoinError JoinFriend(Socket& socket, std::int64_t roomId);
  bool CancelSearch(const std::string& playerId);

  JoinError Spectate(Socket& socket, const SpectateBattleSendPacket& request);
  void Reconnect(Socket& socket, const std::string& playerId);
  ConnectionState StateOf(const std::string& playerId);

  // The host is the side that scripts call the player. Without an id the room gets a new one.
  Room& OpenRoom(BattleSetup setup, std::array<Contender, kPlayerCount> hostAndGuest,
                 std::array<std::weak_ptr<Socket>, kPlayerCount> links = {}, std::optional<std::int64_t> id = {});
  Room* RoomOf(const std::string& playerId);
  Room* NewestRoom() { return rooms_.empty() ? nullptr : &rooms_.back(); }

 private:
  Ticket* TicketOf_(const std::string& playerId) { return FindBy(tickets_, &Ticket::PlayerId, playerId); }
  // Where the player's battle still goes on for them: not once they have seen its end.
  Room* BattleRoomOf_(const std::string& playerId);
  Ticket& Enqueue_(Socket& socket, BattleSetup setup);
  Contender Player_(const std::string& playerId, const std::optional<BattleDeck>& deck = {});
  // Both end the ticket.
  void Pair_(const Ticket& ticket, Socket& guest, const std::optional<BattleDeck>& guestDeck = {});
  void PairWithComputer_(const Ticket& ticket);

  Realm& realm_;
  std::list<Ticket> tickets_;
  std::list<Room> rooms_;
};

}  // namespace zandrel::devserver
