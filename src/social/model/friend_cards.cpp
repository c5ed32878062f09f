/*
 * Two functions that decide what to show from their arguments alone. One maps the answer's code to
 * a form and a text key, the other merges the player's own row into the friends in a single pass.
 */
#include "social/model/friend_cards.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

FriendRequestReaction ReactToFriendRequest(int result) {
  using Kind = FriendRequestReaction::Kind;
  // Checked before the switch, so a code in this list gets its dialog whatever the cases below
  // say.
  if (Contains(SendFriendAllowRequestResult::kShownWithCode, result))
    return {Kind::DialogWithCode, "FriendInviteError"};
  switch (result) {
    case CallResult::kSuccess:
      return {Kind::Toast, "FriendApplicationSuccessful", true};
    case SendFriendAllowRequestResult::kNoSuchPlayer:
      return {Kind::Toast, "FriendCodeUnknown"};
    case SendFriendAllowRequestResult::kTheirRequestsFull:
      return {Kind::Toast, "FriendYourInviteFull"};
    // The player reads the same text as after a success, but `IsSuccess` stays false.
    case SendFriendAllowRequestResult::kAlreadySent:
    case SendFriendAllowRequestResult::kBefriendedAtOnce:
      return {Kind::Toast, "FriendApplicationSuccessful"};
    case SendFriendAllowRequestResult::kAlreadyFriends:
      return {Kind::Toast, "FriendAlreadyFriends"};
    case SendFriendAllowRequestResult::kOwnListFull:
      return {Kind::Toast, "FriendMyFriendFull"};
    case SendFriendAllowRequestResult::kTheirListFull:
      return {Kind::DialogWithCode, "FriendAddError"};
    default:
      return {Kind::Dialog, "UnknownFailed"};
  }
}

// The player's row comes on top of `maxCount`. With friends at 50, 30 and 10 trophies, the player
// at 30 and a maximum of 2, the rows are 50, the player, 30.
std::vector<FriendCardContent> BuildFriendCards(const std::vector<FriendInfo>& friends, const FriendInfo& self,
                                                int maxCount) {
  std::vector<FriendCardContent> cards;
  bool isSelfPlaced = false;
  for (int index = 0; index < std::min(maxCount, Count(friends)); ++index) {
    const FriendInfo& info = At(friends, index);
    if (!isSelfPlaced && info.Trophies <= self.Trophies) {
      cards.push_back({true, self});
      isSelfPlaced = true;
    }
    cards.push_back({false, info});
  }
  // Also reached with no friends at all, so the player's row is always there.
  if (!isSelfPlaced) cards.push_back({true, self});
  return cards;
}

}  // namespace zandrel
