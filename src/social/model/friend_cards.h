// What the friends' screens make of the model: the rows of the friend list, and what a friend request's answer tells
// the player.
#pragma once

#include <string>
#include <vector>

#include "net/protocols/social/friends.h"

namespace zandrel {

// A friend request's `Result`: what the player is told, for the code field and the identity card alike.
struct FriendRequestReaction {
  enum class Kind { Toast, Dialog, DialogWithCode };
  Kind Form = Kind::Dialog;
  std::string Key;
  bool IsSuccess = false;  // Only 0: the field is cleared and the list refreshed.
};
FriendRequestReaction ReactToFriendRequest(int result);

// One row of the friend list: a friend, or the player among them.
struct FriendCardContent {
  bool IsSelf = false;
  FriendInfo Info;
};

// The first `maxCount` friends in the server's order, and the player before the first friend who has no more
// trophies than they do; last when there is none.
std::vector<FriendCardContent> BuildFriendCards(const std::vector<FriendInfo>& friends, const FriendInfo& self,
                                                int maxCount);

}  // namespace zandrel
