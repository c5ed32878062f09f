// Friends, requests and invitations to a friendly battle, as other features of the server ask about them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/core/realm.h"

namespace zandrel::devserver {

inline constexpr int kMaxFriendCount = 50;

// Both sides keep each other: a friendship is in both books or in neither.
struct FriendBook {
  std::vector<std::string> Friends;     // Account ids, oldest first.
  std::vector<std::string> Applicants;  // Those who asked this account, oldest first.
  RECORD(Friends, Applicants)
};

bool AreFriends(Account& one, Account& other);

// The account of that name, as `server friend make NAME` made it, for the script steps that steer it.
Account& AccountNamed(Realm& realm, std::string_view name);

// An invitation lasts until its friend joins, the inviter withdraws it or a minute passes. Only the invitee may
// enter its room. Get it with `realm.Memory<FriendBattleInvitations>()`; like the rooms, it is not saved.
class FriendBattleInvitations {
 public:
  static constexpr double kLifetimeSeconds = 60;

  struct Invitation {
    std::string InviterId;
    std::string InviteeId;
    std::int64_t RoomID = 0;
    int BattleMode = 0;
    DateTime Expiry;
  };

  explicit FriendBattleInvitations(Realm& realm) : realm_(realm) {}

  // Replaces the inviter's earlier invitation.
  const Invitation& Open(const std::string& inviterId, const std::string& inviteeId, int battleMode);
  bool Withdraw(const std::string& inviterId);
  // The latest invitation to this player that still stands.
  const Invitation* For(const std::string& inviteeId);
  // Takes the invitation out: the room is entered only once.
  bool Admit(std::int64_t roomId, const std::string& playerId);
  // Whether the room is that of this inviter's invitation, which still stands: no one else may open it.
  bool IsOpenedBy(std::int64_t roomId, const std::string& inviterId);

 private:
  void DropExpired_();

  Realm& realm_;
  std::vector<Invitation> invitations_;
};

}  // namespace zandrel::devserver
