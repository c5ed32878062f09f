#include "social/model/friends.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/text/unicode.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/social/friends.h"

namespace zandrel {

bool GetFriendListProtocolModel::IsFriend(std::string_view friendCode) const {
  return std::ranges::any_of(friendList_, [&](const FriendInfo& info) { return info.FriendCode == friendCode; });
}

void SendFriendAllowRequestQueueCommand::ExecuteSingleFriend(const std::string& friendCode, Callback<int> onResult) {
  command_->Send({.FriendCode = friendCode},
                 [onResult](const SendFriendAllowRequestCommandResultPackage& answer) { onResult(answer.Result); });
}

void SendFriendAllowRequestQueueCommand::ExecuteFriendList(std::vector<std::string> friendCodes, Callback<bool> onEnd) {
  if (friendCodes.empty()) return onEnd(false);
  SendNext_(std::move(friendCodes), true, std::move(onEnd));
}

void SendFriendAllowRequestQueueCommand::SendNext_(std::vector<std::string> remaining, bool allSucceeded,
                                                   Callback<bool> onEnd) {
  const std::string code = remaining.front();
  remaining.erase(remaining.begin());
  command_->Send({.FriendCode = code}, [this, remaining, allSucceeded, onEnd](const auto& answer) {
    const bool succeeded = allSucceeded && answer.Result == CallResult::kSuccess;
    if (remaining.empty()) return onEnd(succeeded);
    SendNext_(remaining, succeeded, onEnd);
  });
}

FriendRequestReaction ReactToFriendRequest(int result) {
  using Kind = FriendRequestReaction::Kind;
  switch (result) {
    case CallResult::kSuccess:
      return {Kind::Toast, "FriendApplicationSuccessful", true};
    case SendFriendAllowRequestResult::kBadCode:
    case SendFriendAllowRequestResult::kNoSuchPlayer:
    case SendFriendAllowRequestResult::kToSelf:
    case -6:
    case -7:
      return {Kind::DialogWithCode, "FriendInviteError"};
    case SendFriendAllowRequestResult::kTheirRequestsFull:
      return {Kind::Toast, "FriendYourInviteFull"};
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
  if (!isSelfPlaced) cards.push_back({true, self});
  return cards;
}

std::vector<std::string> FilterLinkFriendCodes(const std::vector<std::string>& codes, std::string_view ownCode,
                                               const GetFriendListProtocolModel& friends) {
  std::vector<std::string> kept;
  for (const std::string& code : codes) {
    const bool isWorthIt = Utf16Length(code) == kFriendCodeLength && code != ownCode && !friends.IsFriend(code);
    if (isWorthIt && !Contains(kept, code)) kept.push_back(code);
  }
  return kept;
}

}  // namespace zandrel
