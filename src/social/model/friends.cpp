#include "social/model/friends.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/text/unicode.h"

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
    const bool succeeded = allSucceeded && answer.Result == 0;
    if (remaining.empty()) return onEnd(succeeded);
    SendNext_(remaining, succeeded, onEnd);
  });
}

FriendRequestReaction ReactToFriendRequest(int result) {
  using Kind = FriendRequestReaction::Kind;
  switch (result) {
    case 0:
      return {Kind::Toast, "FriendApplicationSuccessful", true};
    case -1:
    case -2:
    case -3:
    case -6:
    case -7:
      return {Kind::DialogWithCode, "FriendInviteError"};
    case -4:
      return {Kind::Toast, "FriendYourInviteFull"};
    case -5:
    case -9:
      return {Kind::Toast, "FriendApplicationSuccessful"};
    case -8:
      return {Kind::Toast, "FriendAlreadyFriends"};
    case -10:
      return {Kind::Toast, "FriendMyFriendFull"};
    case -11:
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
